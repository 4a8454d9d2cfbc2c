// Page data files (the input grids of one trade page), opened on each of the three trade pages:
// any bytes load or are refused with a message and change no grid. After a file that loaded, the
// page's own file of the sample is opened again, so that every input meets the same grids.
#include "FuzzProgram.h"

#include <array>

namespace {
const std::array<int, 3> pages{30, 40, 50};
std::array<QString, 3> samples;
} // namespace

extern "C" void FuzzTargetSetUp() {
    FuzzProgram& program = FuzzProgram::Instance();
    for (size_t i = 0; i < pages.size(); ++i) {
        samples[i] = program.WriteFile(QStringLiteral("Sample%1.dat").arg(pages[i]), {});
        program.fm1().gGrdTag = pages[i];
        program.AnswerFileDialog(samples[i]);
        program.fm1().Grid2Click();
    }
    program.ResetServices();
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzProgram& program = FuzzProgram::Instance();
    TFm1& fm1 = program.fm1();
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
