/*
 * A plain text editor with line numbers in a left margin. Zeilenrand is a child widget that only
 * asks Wortfeld for its width and hands its painting back to randZeichnen. The constructor keeps
 * the viewport margin as wide as the numbers need and keeps the margin in step with scrolling and
 * edits. resizeEvent places the margin over the left edge of the contents.
 */
#include "wortfeld.h"

#include <QPainter>
#include <QTextBlock>

namespace {

class Zeilenrand : public QWidget {
public:
    explicit Zeilenrand(Wortfeld* feld)
        : QWidget(feld)
        , feld_(feld)
    {
    }
    // The height is 0 because resizeEvent sets the margin's height itself.
    QSize sizeHint() const override { return {feld_->randbreite(), 0}; }

protected:
    void paintEvent(QPaintEvent* ereignis) override { feld_->randZeichnen(ereignis); }

private:
    Wortfeld* feld_;
};

} // namespace

Wortfeld::Wortfeld(QWidget* eltern)
    : QPlainTextEdit(eltern)
    , rand_(new Zeilenrand(this))
{
    connect(this, &QPlainTextEdit::blockCountChanged, this,
            [this] { setViewportMargins(randbreite(), 0, 0, 0); });
    // A nonzero dy means the text scrolled, so the margin's numbers move by the same pixels.
    // Otherwise only the changed band is repainted.
    connect(this, &QPlainTextEdit::updateRequest, this, [this](const QRect& bereich, int dy) {
        if (dy != 0)
            rand_->scroll(0, dy);
        else
            rand_->update(0, bereich.y(), rand_->width(), bereich.height());
    });
    setViewportMargins(randbreite(), 0, 0, 0);
}

void Wortfeld::ersetzen(const QString& text)
{
    QTextCursor zeiger(document());
    zeiger.beginEditBlock();
    zeiger.select(QTextCursor::Document);
    zeiger.insertText(text);
    zeiger.endEditBlock();
}

int Wortfeld::randbreite() const
{
    const int stellen = QString::number(std::max(1, blockCount())).size();
    return 8 + fontMetrics().horizontalAdvance(u'9') * std::max(2, stellen);
}

void Wortfeld::resizeEvent(QResizeEvent* ereignis)
{
    QPlainTextEdit::resizeEvent(ereignis);
    const QRect innen = contentsRect();
    rand_->setGeometry(innen.left(), innen.top(), randbreite(), innen.height());
}

void Wortfeld::randZeichnen(QPaintEvent* ereignis)
{
    QPainter maler(rand_);
    maler.fillRect(ereignis->rect(), palette().color(QPalette::AlternateBase));
    maler.setPen(palette().color(QPalette::PlaceholderText));
    QTextBlock block = firstVisibleBlock();
    // The loop starts at the first visible block, in viewport coordinates, and stops below the
    // area being painted.
    int oben = qRound(blockBoundingGeometry(block).translated(contentOffset()).top());
    while (block.isValid() && oben <= ereignis->rect().bottom()) {
        const int hoehe = qRound(blockBoundingRect(block).height());
        if (block.isVisible() && oben + hoehe >= ereignis->rect().top())
            maler.drawText(0, oben, rand_->width() - 4, fontMetrics().height(), Qt::AlignRight,
                           QString::number(block.blockNumber() + 1));
        block = block.next();
        oben += hoehe;
    }
}
