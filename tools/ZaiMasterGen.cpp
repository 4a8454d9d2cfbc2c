// Writes the sample material masters ZaiDatM.xml and ZaiDatE.xml into a folder, or, with --check,
// tells whether the files in the folder are exactly what it would write.
#include "ShippedMasters.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSaveFile>

#include <cstdio>

namespace {

// QSaveFile collects the bytes in a temporary file and replaces the target only in commit(), so a
// failed open, short write or failed commit leaves an existing master as it was.
bool Write(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit()) return true;
    std::fprintf(stderr, "cannot write %s: %s\n", qPrintable(path), qPrintable(file.errorString()));
    return false;
}

// A file that is missing or unreadable counts as different. Neither this nor Write opens in text
// mode, so line endings are compared byte for byte.
bool Same(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (file.open(QIODevice::ReadOnly) && file.readAll() == bytes) return true;
    std::fprintf(stderr, "%s differs from what the generator writes; run vam_zaigen on its folder\n",
                 qPrintable(path));
    return false;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    // The flag may stand before or after the folder; removing it here leaves the folder as the
    // sole argument allowed.
    const bool check = args.removeAll(QStringLiteral("--check")) > 0;
    if (args.size() != 1) {
        std::fprintf(stderr, "usage: vam_zaigen [--check] FOLDER\n");
        return 2;
    }
    const QDir folder(args.front());
    const std::vector<shippedmasters::Record> records = shippedmasters::BuildRecords();
    const QByteArray m = shippedmasters::MechanicalPacket(records);
    const QByteArray e = shippedmasters::ElectricalPacket(records);
    const QString pathM = folder.filePath(QStringLiteral("ZaiDatM.xml"));
    const QString pathE = folder.filePath(QStringLiteral("ZaiDatE.xml"));
    if (check) {
        // The non-short-circuit & makes both calls run, so one check reports both files when both
        // differ.
        const bool same = Same(pathM, m) & Same(pathE, e);
        std::printf(same ? "1 passed, 0 failed\n" : "0 passed, 1 failed\n");
        return same ? 0 : 1;
    }
    if (!folder.exists() && !QDir().mkpath(folder.path())) return 1;
    // If the second write fails, the first file has already been replaced.
    return Write(pathM, m) && Write(pathE, e) ? 0 : 1;
}
