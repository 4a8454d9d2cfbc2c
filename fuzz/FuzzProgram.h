#pragma once

#include "app/TFm1.h"
#include "datamodule/TDM1.h"
#include "support/ServiceDoubles.h"
#include "support/TestFolder.h"

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <memory>

// The program for the fuzz targets whose loaders need it: TFm1 and TDM1 in a temporary program
// folder with the shipped masters, started once per process as a user starts it, with the
// apartment sample's outline and areas committed and the three trades generated. Every dialog is
// answered by a service double; ResetServices forgets what they recorded, so that a run of
// millions of inputs does not grow.
class FuzzProgram {
public:
    static FuzzProgram& Instance();

    TFm1& fm1() { return *m_fm1; }
    TDM1& dm1() { return *m_dm1; }
    FakeServices& services() { return m_services; }

    // Writes the bytes into the program folder under that name and returns its path.
    QString WriteFile(const QString& name, const QByteArray& bytes) const;
    // The next file dialog answers with this path.
    void AnswerFileDialog(const QString& path) { m_services.files.QueuePath(path); }
    void ResetServices();

private:
    FuzzProgram();
    ~FuzzProgram();

    TestFolder m_folder;
    FakeServices m_services;
    std::unique_ptr<TFm1> m_fm1;
    std::unique_ptr<TDM1> m_dm1;
};

// The least project that opens, made from a saved one: its version and building use, with no
// value, grid or catalogue quantity, so that opening it lays out every page from its defaults.
QByteArray LeastProject(const QByteArray& saved);

// The fuzzer's input as bytes.
QByteArray InputBytes(const uint8_t* data, size_t size);
// Writes the input into a file of that name in a folder of the process (no program needed) and
// returns its path; empty when it cannot be written.
QString WriteInputFile(const QString& name, const uint8_t* data, size_t size);

// A property every input must keep: when it fails the run stops here, as at a crash, naming it.
void FuzzRequire(bool holds, const char* what);

// Called once before the first input (by libFuzzer, and by the replay's main): makes the core
// application, then runs the target's own FuzzTargetSetUp when it has one, so that a slow start
// of the program is not taken for a slow input.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv);
extern "C" void FuzzTargetSetUp() __attribute__((weak));
