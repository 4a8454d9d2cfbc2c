// The project file (.vam), opened as the user opens one: any bytes load into the running program
// or are refused with a message and change nothing. Every input meets the same program: the least
// project that opens is opened before the first input and again after every input that loaded.
// (Opening a project lays out every page afresh, so the least project resets the program as well
// as the whole sample does, at a fraction of the cost.)
#include "FuzzProgram.h"

#include "app/ProjectFile.h"
#include "platform/FileBytes.h"

namespace {
QString g_least;
}

extern "C" void FuzzTargetSetUp() {
    FuzzProgram& program = FuzzProgram::Instance();
    const QString sample = program.WriteFile(QStringLiteral("Sample.vam"), {});
    program.AnswerFileDialog(sample);
    FuzzRequire(FileCommand(program.fm1(), 1), "the sample project saves");
    QByteArray saved;
    FuzzRequire(filebytes::TryRead(sample, saved).isEmpty(), "the sample project reads back");
    g_least = program.WriteFile(QStringLiteral("Least.vam"), LeastProject(saved));
    FuzzRequire(FileCommand(program.fm1(), 3, g_least), "the least project opens");
    program.ResetServices();
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzProgram& program = FuzzProgram::Instance();
    const QString path = program.WriteFile(QStringLiteral("Input.vam"), InputBytes(data, size));
    if (FileCommand(program.fm1(), 3, path))
        FuzzRequire(FileCommand(program.fm1(), 3, g_least), "the least project opens again");
    program.ResetServices();
    return 0;
}
