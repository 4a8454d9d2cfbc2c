// Page data files (the input grids of one trade page), opened on each of the three trade pages:
// any bytes load or are refused with a message and change no grid. After a file that loaded, the
// page's own file of the sample is opened again, so that every input meets the same grids.
#include "FuzzProgram.h"

#include <array>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzProgram& program = FuzzProgram::Instance();
    TFm1& fm1 = program.fm1();
    static const std::array<int, 3> pages{30, 40, 50};
    static const std::array<QString, 3> samples = [&] {
        std::array<QString, 3> paths;
        for (size_t i = 0; i < pages.size(); ++i) {
            paths[i] = program.WriteFile(QStringLiteral("Sample%1.dat").arg(pages[i]), {});
            fm1.gGrdTag = pages[i];
            program.AnswerFileDialog(paths[i]);
            fm1.Grid2Click();
        }
        return paths;
    }();
    const QString path = program.WriteFile(QStringLiteral("Input.dat"), InputBytes(data, size));
    for (size_t i = 0; i < pages.size(); ++i) {
        program.ResetServices();
        fm1.gGrdTag = pages[i];
        program.AnswerFileDialog(path);
        fm1.Grid3Click();
        if (!program.services().messages.Shown().empty()) continue; // refused
        program.AnswerFileDialog(samples[i]);
        fm1.Grid3Click();
        FuzzRequire(program.services().messages.Shown().empty(), "the sample page data opens again");
    }
    program.ResetServices();
    return 0;
}
