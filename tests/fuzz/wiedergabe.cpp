// Runs a fuzz target without libFuzzer on saved inputs: every file named on the command line
// and every file in every folder named, hidden ones left out. A finding aborts as it would
// while fuzzing; the name of the input is printed before it runs.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse);

int main(int argc, char** argv)
{
    namespace fs = std::filesystem;
    std::vector<fs::path> eingaben;
    for (int i = 1; i < argc; ++i) {
        const fs::path pfad(argv[i]);
        if (fs::is_directory(pfad)) {
            for (const fs::directory_entry& eintrag : fs::directory_iterator(pfad))
                if (eintrag.is_regular_file() && eintrag.path().filename().string()[0] != '.')
                    eingaben.push_back(eintrag.path());
        } else if (fs::is_regular_file(pfad)) {
            eingaben.push_back(pfad);
        } else {
            std::fprintf(stderr, "%s: weder Datei noch Ordner\n", argv[i]);
            return 2;
        }
    }
    // A folder of inputs that went missing must not pass as a clean run.
    if (eingaben.empty()) {
        std::fprintf(stderr, "keine Eingaben\n");
        return 2;
    }
    std::sort(eingaben.begin(), eingaben.end());
    for (const fs::path& pfad : eingaben) {
        std::fprintf(stderr, "%s\n", pfad.c_str());
        std::ifstream datei(pfad, std::ios::binary);
        const std::vector<char> bytes{std::istreambuf_iterator<char>(datei), {}};
        LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
    }
    std::fprintf(stderr, "%zu Eingaben ohne Befund\n", eingaben.size());
    return 0;
}
