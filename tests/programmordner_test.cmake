# A rebuild fills in what the program folder lacks and leaves the player's files alone, also
# in a topic folder named "dat".
set(ziel ${ARBEIT}/Lexivor)
file(REMOVE_RECURSE ${ARBEIT})
file(MAKE_DIRECTORY ${ziel}/dat)
file(WRITE ${ziel}/wort.dat "Erika   \r\n")
file(WRITE ${ziel}/option.dat "11000\r\n")
file(WRITE ${ziel}/dat/Tiere "1\r\nhund\r\n")

execute_process(COMMAND ${CMAKE_COMMAND} -DQUELLE=${QUELLE} -DZIEL=${ziel} -P ${SKRIPT}
                RESULT_VARIABLE ergebnis)

# erwarte(<message> <condition>...)
macro(erwarte meldung)
    if(NOT (${ARGN}))
        message(FATAL_ERROR "${meldung}")
    endif()
endmacro()

# Compares a file's bytes, line ends included.
macro(erwarte_inhalt datei inhalt)
    file(READ ${datei} _ist HEX)
    string(HEX "${inhalt}" _soll)
    erwarte("${datei} überschrieben" _ist STREQUAL _soll)
endmacro()

erwarte("Skript gescheitert" ergebnis EQUAL 0)
erwarte_inhalt(${ziel}/wort.dat "Erika   \r\n")
erwarte_inhalt(${ziel}/dat/Tiere "1\r\nhund\r\n")
erwarte("fehlendes Thema nicht ergänzt" EXISTS ${ziel}/dat/Berufe)
file(GLOB themenordner RELATIVE ${ziel} ${ziel}/*)
list(FILTER themenordner INCLUDE REGEX "^[dD][aA][tT]$")
list(LENGTH themenordner anzahl)
erwarte("Themenordner doppelt: ${themenordner}" anzahl EQUAL 1)
erwarte("Vorlage fehlt" EXISTS ${ziel}/high/default)
erwarte_inhalt(${ziel}/option.dat "11000\r\n")
file(REMOVE_RECURSE ${ARBEIT})
