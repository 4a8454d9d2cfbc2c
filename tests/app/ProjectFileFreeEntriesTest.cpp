// The office's air-conditioning equipment fills the free entries of its catalogue block with codes
// of its own; a project opened again has them back line for line, and the lines after them too.
#include "app/ProjectFile.h"
#include "building/BuildingModel.h"
#include "catalogue/TDataRecList.h"
#include "support/ProgramFixture.h"

namespace {

class ProjectFileFreeEntries : public StartedProgramFixture {};

struct Line {
    int serial, code, qty;
    QString name;
    bool operator==(const Line&) const = default;
};

std::vector<Line> Lines(const TDataRecList& list) {
    std::vector<Line> lines;
    for (int i = 0; i < list.Count(); ++i) {
        const TDataRec& r = list.GetItem(i);
        lines.push_back({r.Serial, r.Code, r.Qty, r.Name});
    }
    return lines;
}

TEST_F(ProjectFileFreeEntries, TheFilledEntriesAndTheLinesAfterThemComeBack) {
    TFm1& f = fm1();
    SetSampleBuken(f, 1);
    const int heading = f.GetDListSerial(462, 10310, 0);
    ASSERT_GT(heading, 0);
    // A floor's comment line, an outdoor unit with its accessory line and an indoor unit, as the
    // work item's run writes them into the first free entries.
    int cursor = f.SetDListRecord(heading + 1, 10988, 1, QStringLiteral(" < 1 F >"));
    cursor = f.SetDListRecord(cursor, 22422, 2, QStringLiteral("空調機"));
    cursor = f.SetDListRecord(cursor, 22423, -1, QStringLiteral("付属品等 仕様"));
    f.SetDListRecord(cursor, 22801, 6, QStringLiteral("空調機"));
    const std::vector<Line> saved = Lines(f.DList);

    const QString path = folder().filePath(QStringLiteral("office.vam"));
    services().files.QueuePath(path);
    ASSERT_TRUE(FileCommand(f, 1));
    SetSampleBuken(f, 1); // a fresh catalogue: its free entries blank
    ASSERT_NE(Lines(f.DList), saved);
    ASSERT_TRUE(FileCommand(f, 3, path));
    const std::vector<Line> opened = Lines(f.DList);
    ASSERT_EQ(opened.size(), saved.size());
    for (size_t i = 0; i < saved.size(); ++i)
        ASSERT_TRUE(opened[i] == saved[i])
            << i << ": " << opened[i].serial << " " << opened[i].code << " " << opened[i].name.toStdString()
            << " / " << saved[i].code << " " << saved[i].name.toStdString();
}

} // namespace
