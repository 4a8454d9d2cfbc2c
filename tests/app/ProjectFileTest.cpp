// The project file (.vam): the whole project saved and opened again, a file written by hand from
// the format's rules, and damaged or refused files that must leave the open project untouched.
#include "app/ProjectFile.h"
#include "app/ProjectFileItems.h"
#include "building/BuildingModel.h"
#include "catalogue/TDataList.h"
#include "catalogue/TDataRecList.h"
#include "catalogue/ValueStream.h"
#include "platform/ByteText.h"
#include "platform/FileBytes.h"
#include "support/HandMadeProject.h"
#include "support/ProgramFixture.h"

#include <QBuffer>
#include <QDir>

#include <functional>

namespace {

const QString kOpened = QStringLiteral("ファイルを、オープンしました。");
const QString kNotOpened = QStringLiteral("目的のファイルを、オープンできませんでした。");

QString Describe(const TDataItem& i) {
    return QStringLiteral("%1=%2 [%3 %4 %5]")
        .arg(i.Name, i.Value.IsText() ? i.Value.TextValue() : QString::number(i.Value.IntValue()))
        .arg(i.Int1)
        .arg(i.Int2)
        .arg(i.Int3);
}

// The items of two project files side by side: the first that differs, with the grid it is in.
QString FirstDifference(const QByteArray& a, const QByteArray& b) {
    TDataList la, lb;
    TDataRecList da, db;
    for (auto [bytes, list, dlist] : {std::tuple{a, &la, &da}, std::tuple{b, &lb, &db}}) {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        list->LoadFromStream(buffer);
        dlist->LoadFromStream(buffer);
    }
    for (int i = 0; i < std::min(da.Count(), db.Count()); ++i) {
        const TDataRec &x = da.GetItem(i), &y = db.GetItem(i);
        if (x.Serial != y.Serial || x.Code != y.Code || x.Qty != y.Qty || x.Name != y.Name)
            return QStringLiteral("DList %1: %2 %3 %4 %5 / %6 %7 %8 %9")
                .arg(i)
                .arg(x.Serial)
                .arg(x.Code)
                .arg(x.Qty)
                .arg(x.Name)
                .arg(y.Serial)
                .arg(y.Code)
                .arg(y.Qty)
                .arg(y.Name);
    }
    QString grid;
    for (int i = 0; i < std::min(la.Count(), lb.Count()); ++i) {
        TDataItem x, y;
        la.GetItem(i, x);
        lb.GetItem(i, y);
        if (!x.Name.isEmpty()) grid = x.Name;
        if (Describe(x) != Describe(y) || !(x.Value == y.Value))
            return QStringLiteral("item %1 (in %2): %3 / %4").arg(i).arg(grid, Describe(x), Describe(y));
    }
    return QStringLiteral("counts %1 / %2").arg(la.Count()).arg(lb.Count());
}

class ProjectFile : public StartedProgramFixture {
protected:
    void CommitSample(int kind) {
        SetSampleBuken(fm1(), kind);
        fm1().shBtn2.Click();
        fm1().shBtn3.Click();
        // A generate pass over the three trades, as a user saves after it.
        for (Button* generate : {&fm1().ShBtn300, &fm1().ShBtn400, &fm1().ShBtn500})
            fm1().ShBtn500Click(*generate);
        // Opening a file ends on the outline page: the first save is taken there as well.
        fm1().GoToStep(1);
    }
    QString Save(const QString& name) {
        const QString path = folder().filePath(name);
        services().files.QueuePath(path);
        EXPECT_TRUE(FileCommand(fm1(), 1));
        return path;
    }
    bool Open(const QString& path) { return FileCommand(fm1(), 3, path); }
    QString LastMessage() {
        return services().messages.Shown().empty() ? QString() : services().messages.Shown().back().text;
    }
    // What a refused load must leave as it was: the title, the outline, the floor table, a trade
    // grid, the catalogue's quantities, the change flags and a few program-wide values.
    QStringList ProjectState() {
        TFm1& f = fm1();
        QStringList s{f.Caption,
                      f.Panel_yoto.Caption(),
                      f.Label2.Caption(),
                      QString::number(f.gEt_HoMen),
                      QString::number(f.gSpd3),
                      QString::number(f.DList.Count()),
                      QStringLiteral("%1 %2 %3 %4 %5 %6")
                          .arg(f.MgP)
                          .arg(f.MgE)
                          .arg(f.kFlgPi)
                          .arg(f.kFlgAc)
                          .arg(f.kFlgDe)
                          .arg(f.ProjectOpened)};
        for (const StringGrid* g : {&f.tmsCGrid0, &f.MOGrid1, &f.tmsC345}) {
            s << QStringLiteral("%1x%2").arg(g->ColCount()).arg(g->RowCount());
            for (int r = 0; r < g->RowCount(); ++r)
                for (int c = 0; c < g->ColCount(); ++c)
                    s << g->Cells(c, r);
        }
        for (int i = 0; i < f.DList.Count(); ++i)
            s << QString::number(f.DList.GetItem(i).Qty) + f.DList.GetItem(i).Name;
        return s;
    }
};

// The items of a file; end, when given, becomes the byte after them.
TDataList Items(const QByteArray& bytes, qint64* end = nullptr) {
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    TDataList list;
    list.LoadFromStream(buffer);
    if (end) *end = buffer.pos();
    return list;
}

TEST_F(ProjectFile, EachSampleSavesLoadsAndSavesTheSameBytes) {
    for (int kind : {0, 1, 2}) {
        CommitSample(kind);
        const QString first = Save(QStringLiteral("first%1.vam").arg(kind));
        EXPECT_EQ(LastMessage(), QStringLiteral("作業データを保存しました。"));
        ASSERT_TRUE(Open(first)) << LastMessage().toStdString();
        EXPECT_EQ(LastMessage(), kOpened);
        const QString second = Save(QStringLiteral("second%1.vam").arg(kind));
        EXPECT_EQ(filebytes::Read(second), filebytes::Read(first))
            << kind << FirstDifference(filebytes::Read(first), filebytes::Read(second)).toStdString();
    }
}

// The water-supply system count is not in the file: it comes back from its choice in tmsC345,
// and a cell without a usable choice counts as one system rather than none.
TEST_F(ProjectFile, TheWaterSupplySystemCountIsTakenFromItsGridOnOpening) {
    CommitSample(1);
    const struct {
        const char* cell;
        int systems;
    } cases[] = {{"2", 3}, {"0", 1}, {"", 1}, {"-4", 1}, {"x", 1}, {"99999999999", 1}};
    for (const auto& c : cases) {
        fm1().tmsC345.SetCells(2, 7, QString::fromLatin1(c.cell));
        const QString path = Save(QStringLiteral("systems.vam"));
        fm1().gKyusuiKeito = 0;
        ASSERT_TRUE(Open(path));
        EXPECT_EQ(fm1().gKyusuiKeito, c.systems) << c.cell;
    }
}

using namespace handmade;

// 0.5 as the 10-byte extended value of tag 0x05.
const QByteArray kHalf = QByteArray::fromHex("050000000000000080FE3F");

TEST_F(ProjectFile, AHandMadeFileLoadsIntoItsControlsValuesCellsAndCatalogue) {
    // Two adjacent catalogue lines with one code: both take the one stored line of that code.
    int twin = -1;
    for (int i = 0; i + 1 < fm1().DList.Count() && twin < 0; ++i)
        if (fm1().DList.GetItem(i).Code == fm1().DList.GetItem(i + 1).Code &&
            fm1().DList.GetItem(i).Code != 0)
            twin = i;
    ASSERT_GE(twin, 0);
    const int code = fm1().DList.GetItem(twin).Code;
    const int serial = fm1().DList.GetItem(twin).Serial;
    ASSERT_GT(fm1().MOGrid82.FixedRows(), 0);

    QList<QByteArray> items = Head();
    items << Item(QStringLiteral("Label2"), Text(QStringLiteral("手作りの物件")), 0)
          << Item(QStringLiteral("RBtn_3"), Bool(true), 0) << Item(QStringLiteral("SpinEdit_kw"), Int(60), 0)
          << Item(QStringLiteral("RBtn_zai"), Int(1), 0) << Item(QStringLiteral("SpinEdit_Fu"), Int(45), 0)
          << Item(QStringLiteral("Combo300"), Int(1), 300) << Item(QStringLiteral("gEt_HoMen"), Int(1234))
          << Item(QStringLiteral("gSpd3"), Int(7)) << Item(QStringLiteral("gNoki"), kHalf)
          << Item(QStringLiteral("kFlgPi"), Bool(false)) << Item(QStringLiteral("gSpd3"), Int(9))
          << Item(QStringLiteral("RKaiMen_3"), Int(250)) << Item(QStringLiteral("ggYtArPs_4"), Int(6))
          << Item(QStringLiteral("gYotoO"), Text(QStringLiteral("旧用途")))
          << Item(QStringLiteral("gPomp"), Int(3))
          // 26 two-byte characters: 52 bytes, of which the specification text keeps 50.
          << Item(QStringLiteral("gSsiyo"), Text(QString(26, QChar(0x4ED5))))
          // The rate grid: 2 columns, 2 rows, the caption row with ";" for its line break.
          << Item(QStringLiteral("MOGrid8282"), Int(0), 0, 2, 2) << Item(QString(), Int(0), 5, 64, 0)
          << Item(QString(), Int(0), 0, 120, 0)
          << Item(QString(), Text(QStringLiteral("単価;(円)")), 0, 120, 0)
          << Item(QString(), Text(QStringLiteral("名称")), 0, 120, 0)
          << Item(QString(), Text(QStringLiteral("1500")), 0, 120, 0)
          << Item(QString(), Text(QStringLiteral("配管")), 0, 120, 0);
    const QByteArray bytes = Block(items) + Block({Record(1, code, 42, QStringLiteral("保存した名前"))});
    const QString path = folder().writeFile(QStringLiteral("hand.vam"), bytes);

    ASSERT_TRUE(Open(path)) << services().messages.Shown().front().text.simplified().toStdString();
    EXPECT_EQ(LastMessage(), kOpened);
    TFm1& f = fm1();
    EXPECT_EQ(f.Label2.Caption(), QStringLiteral("手作りの物件"));
    EXPECT_TRUE(f.RBtn_3.Checked());
    EXPECT_EQ(f.SpinEdit_kw.Value(), 60);
    EXPECT_EQ(f.RBtn_zai.ItemIndex(), 1);
    EXPECT_EQ(f.SpinEdit_Fu.Value(), 45);
    EXPECT_EQ(f.Combo300.ItemIndex(), 1);
    EXPECT_EQ(f.gEt_HoMen, 1234);
    EXPECT_EQ(f.gSpd3, 7); // the first of a key wins
    EXPECT_EQ(f.gNoki, 0.5);
    EXPECT_FALSE(f.kFlgPi);
    EXPECT_EQ(f.RKaiMen[3], 250);
    // Values kept for the parts that use them come back as they were stored.
    EXPECT_EQ(f.ggYtArPs[4], 6);
    EXPECT_EQ(f.gYotoO, QStringLiteral("旧用途"));
    EXPECT_EQ(f.gPomp, 3);
    EXPECT_EQ(f.gSsiyo, QString(25, QChar(0x4ED5)));
    EXPECT_EQ(f.gCmB_SRC, QStringLiteral("0")); // a missing text value reads as the integer 0
    EXPECT_FALSE(f.kFlgMd);                     // a missing Boolean reads as False
    EXPECT_EQ(f.MOGrid82.ColCount(), 2);
    EXPECT_EQ(f.MOGrid82.RowCount(), 2);
    EXPECT_EQ(f.MOGrid82.ColWidth(0), 64);
    EXPECT_EQ(f.MOGrid82.ColumnTag(0), 5);
    EXPECT_EQ(f.MOGrid82.Cells(0, 0), QStringLiteral("単価\r\n(円)"));
    EXPECT_EQ(f.MOGrid82.Cells(1, 1), QStringLiteral("配管"));
    for (int i : {twin, twin + 1}) {
        EXPECT_EQ(f.DList.GetItem(i).Qty, 42) << i;
        EXPECT_EQ(f.DList.GetItem(i).Name, QStringLiteral("保存した名前")) << i;
    }
    EXPECT_EQ(f.DList.GetItem(twin).Serial, serial);
    EXPECT_EQ(f.ProjectDataList.Count(), items.size());
}

// Header line breaks are ";" in the file whatever the layout broke the line with: every grid of
// every building use, and a header given CR LF, a bare LF and a bare CR, byte for byte. A file
// that kept a bare LF still loads, its header as stored.
TEST_F(ProjectFile, EveryHeaderLineBreakIsWrittenAsASemicolonAndBothFormsLoad) {
    const QString lf = folder().writeFile(
        QStringLiteral("lf.vam"),
        Block(Head() << Item(QStringLiteral("MOGrid8282"), Int(0), 0, 2, 2)
                     << Item(QString(), Int(0), 0, 64, 0) << Item(QString(), Int(0), 0, 120, 0)
                     << Item(QString(), Text(QStringLiteral("名称\n(品)")), 0, 120, 0)
                     << Item(QString(), Text(QStringLiteral("単価;(円)")), 0, 120, 0)
                     << Item(QString(), Text(QStringLiteral("配管")), 0, 120, 0)
                     << Item(QString(), Text(QStringLiteral("1500")), 0, 120, 0)) +
            Block({}));
    ASSERT_TRUE(Open(lf)) << LastMessage().toStdString();
    EXPECT_EQ(fm1().MOGrid82.Header(0), QStringLiteral("名称\n(品)"));
    EXPECT_EQ(fm1().MOGrid82.Header(1), QStringLiteral("単価\r\n(円)"));
    for (int kind : {0, 1, 2}) {
        CommitSample(kind);
        const QString path = Save(QStringLiteral("headers%1.vam").arg(kind));
        const TDataList list = Items(filebytes::Read(path));
        int breaks = 0;
        for (const auto& group : projectfile::GridGroups(fm1()))
            for (const StringGrid* g : group) {
                if (g->FixedRows() == 0) continue;
                const int at = list.IndexOfName(g->Name() + QString::number(g->Tag()));
                ASSERT_GE(at, 0) << g->Name().toStdString();
                for (int c = 0; c < g->ColCount(); ++c) {
                    TDataItem header;
                    list.GetItem(at + g->ColCount() + 1 + c, header);
                    const QString text = header.Value.TextValue();
                    EXPECT_FALSE(text.contains(u'\n') || text.contains(u'\r'))
                        << kind << " " << g->Name().toStdString() << " " << c << " " << text.toStdString();
                    breaks += g->Header(c).count(u'\n') > 0 ? 1 : 0;
                }
            }
        EXPECT_GT(breaks, 0) << kind; // the floor table's headers break their lines
    }

    StringGrid& rates = fm1().MOGrid82;
    ASSERT_EQ(rates.ColCount(), 2);
    ASSERT_GT(rates.FixedRows(), 0);
    rates.SetHeader(0, QStringLiteral("単価\r\n(円)"));
    rates.SetHeader(1, QStringLiteral("名称\n(品)\r備考"));
    const QByteArray bytes = filebytes::Read(Save(QStringLiteral("rates.vam")));
    const int last = rates.ColCount() - 1;
    const auto cell = [&](const QString& text) {
        return Item(QString(), Text(text), rates.ColumnTag(last), rates.ColWidth(last), 0);
    };
    EXPECT_TRUE(bytes.contains(cell(QStringLiteral("単価;(円)")) + cell(QStringLiteral("名称;(品);備考"))));
}

TEST_F(ProjectFile, FilesBeforeVersion2200AreRefusedWithTheirWarning) {
    struct Case {
        QList<QByteArray> head;
        bool opens;
    } cases[] = {{Head(2200), true},
                 {Head(2199), false},
                 {{Item(QStringLiteral("Panel_yoto"), Text(QStringLiteral("【集合住宅】")), 0)}, false}};
    for (const Case& c : cases) {
        const QStringList before = ProjectState();
        const size_t shown = services().messages.Shown().size();
        const QString path = folder().writeFile(
            QStringLiteral("v.vam"),
            Block(c.head + QList<QByteArray>{Item(QStringLiteral("gEt_HoMen"), Int(77))}) + Block({}));
        EXPECT_EQ(Open(path), c.opens);
        if (c.opens) {
            EXPECT_EQ(fm1().gEt_HoMen, 77);
            continue;
        }
        ASSERT_EQ(services().messages.Shown().size(), shown + 2);
        const MessageRequest& warning = services().messages.Shown()[shown];
        EXPECT_EQ(warning.text,
                  QStringLiteral("申し訳ございません｡ \r\n\r\n旧バージョンファイル(ver2.0未満)のため "
                                 "読み込めません。\r\n\r\n  読み込みを、中止します｡  !! "));
        EXPECT_EQ(warning.icon, MsgIcon::Warning);
        EXPECT_EQ(warning.buttons, QList<MsgButton>{MsgButton::Abort});
        EXPECT_EQ(LastMessage(), kNotOpened);
        EXPECT_EQ(ProjectState(), before);
    }
}

// Damaged files: each is refused whole with its reason, and the open project stays as it was.
TEST_F(ProjectFile, DamagedFilesAreRefusedAndLeaveTheProjectAsItWas) {
    CommitSample(0);
    const QByteArray good = filebytes::Read(Save(QStringLiteral("good.vam")));
    fm1().gEt_HoMen = 4321; // the open project differs from the file
    fm1().MOGrid1.SetCells(1, 1, QStringLiteral("changed"));
    const QByteArray grid =
        Item(QStringLiteral("MOGrid3030"), Int(0), 0, 3, 2) + Item(QString(), Int(0), 0, 10, 0);
    struct Case {
        const char* what;
        QByteArray bytes;
    } cases[] = {
        {"cut in block A", good.left(good.size() / 2)},
        {"cut in block B", good.left(good.size() - 1)},
        {"empty", QByteArray()},
        {"bad tag", Block(Head() << Item(QStringLiteral("gEt_HoMen"), QByteArray("\x07", 1))) + Block({})},
        {"count beyond the file", Int(1000) + Head().join() + Block({})},
        {"length beyond the file",
         Block(Head()) + Int(1) + Int(1) + Int(2) + Int(3) + QByteArray("\x0C\xFF\xFF\xFF\x7F", 5)},
        {"negative count", Int(-5)},
        {"grid too large",
         Block(Head() << Item(QStringLiteral("MOGrid3030"), Int(0), 0, 5000, 5000)) + Block({})},
        {"grid without size",
         Block(Head() << Item(QStringLiteral("MOGrid3030"), Int(0), 0, -1, 2)) + Block({})},
        {"grid cut short",
         Block(Head() << grid << QList<QByteArray>(10, Item(QStringLiteral("gSpd3"), Int(1)))) + Block({})},
        {"grid cut at the end", Block(Head() << grid) + Block({})},
        {"negative column width",
         Block(Head() << Item(QStringLiteral("MOGrid8282"), Int(0), 0, 1, 1)
                      << Item(QString(), Int(0), 0, -3, 0) << Item(QString(), Text(QStringLiteral("x")))) +
             Block({})},
        {"unknown building use", Block(Head(2200, 7, QStringLiteral("【倉庫】"))) + Block({})},
        {"value of the wrong kind",
         Block(Head() << Item(QStringLiteral("gEt_HoMen"), Text(QStringLiteral("abc")))) + Block({})},
    };
    const QStringList before = ProjectState();
    for (const Case& c : cases) {
        const size_t shown = services().messages.Shown().size();
        const QString path = folder().writeFile(QStringLiteral("bad.vam"), c.bytes);
        EXPECT_FALSE(Open(path)) << c.what;
        ASSERT_EQ(services().messages.Shown().size(), shown + 2) << c.what;
        // The message names the file, then says why.
        const QString& text = services().messages.Shown()[shown].text;
        const QString head = QStringLiteral("プロジェクトファイルを読み込めませんでした｡\r\n( ") +
                             QDir::toNativeSeparators(path) + QStringLiteral(" )\r\n\r\n");
        EXPECT_TRUE(text.startsWith(head) && text.size() > head.size()) << c.what << text.toStdString();
        if (c.bytes.isEmpty()) {
            EXPECT_EQ(text.mid(head.size()), QStringLiteral("ファイルが空です｡"));
        }
        EXPECT_EQ(LastMessage(), kNotOpened) << c.what;
        EXPECT_EQ(ProjectState(), before) << c.what;
        EXPECT_EQ(fm1().gEt_HoMen, 4321) << c.what;
    }
    EXPECT_FALSE(Open(folder().filePath(QStringLiteral("missing.vam"))));
    EXPECT_EQ(ProjectState(), before);
}

template <class Write> QByteArray Written(Write write) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    ValueWriter writer(buffer);
    write(writer);
    return buffer.data();
}

// A text's tag, its length (one byte for the short text, else four) and its bytes, whatever they are.
QByteArray Tagged(char tag, const QByteArray& bytes) {
    QByteArray out(1, tag);
    const int lengthBytes = tag == '\x06' ? 1 : 4;
    for (int i = 0; i < lengthBytes; ++i)
        out += char((bytes.size() >> (8 * i)) & 0xFF);
    return out + bytes;
}

QByteArray Utf8Tagged(const QByteArray& bytes) {
    return Tagged('\x14', bytes);
}

// A saved file written again value by value as the program writes it, except the texts for which
// textOf gives the bytes (tag and payload) to write instead. textOf sees the item's index for the
// value of an item of block A, and -1 - n for the name of line n of the catalogue.
QByteArray Rewritten(const QByteArray& saved, const std::function<QByteArray(int, const QString&)>& textOf) {
    QBuffer in;
    in.setData(saved);
    in.open(QIODevice::ReadOnly);
    TDataList items;
    TDataRecList dlist;
    items.LoadFromStream(in);
    dlist.LoadFromStream(in);
    const auto text = [&](int at, const QString& t) {
        const QByteArray instead = textOf(at, t);
        return instead.isEmpty() ? Written([&](ValueWriter& w) { w.WriteText(t); }) : instead;
    };
    QByteArray out = Int(items.Count());
    for (int i = 0; i < items.Count(); ++i) {
        TDataItem it;
        items.GetItem(i, it);
        out += Written([&](ValueWriter& w) { w.WriteText(it.Name); });
        out += it.Value.IsText() ? text(i, it.Value.TextValue())
                                 : Written([&](ValueWriter& w) { w.WriteVariant(it.Value); });
        out += Int(it.Int1) + Int(it.Int2) + Int(it.Int3);
    }
    out += Int(dlist.Count());
    for (int n = 0; n < dlist.Count(); ++n) {
        const TDataRec& r = dlist.GetItem(n);
        out += Int(r.Serial) + Int(r.Code) + Int(r.Qty) + text(-1 - n, r.Name);
    }
    return out;
}

bool IsAscii(const QString& text) {
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x80; });
}

// A project whose texts do not decode is refused whole, through File → Open as the user opens it:
// the message names the file and the first bad text's place, and the open project stays as it
// was. The same project with its texts in code page 932 under the text tags that hold them, as
// other writers keep them, opens as the program's own file does.
TEST_F(ProjectFile, AFileWhoseTextsDoNotDecodeIsRefusedNamingTheFirstBadText) {
    CommitSample(0);
    const QString goodPath = Save(QStringLiteral("good.vam"));
    const QByteArray good = filebytes::Read(goodPath);
    ASSERT_EQ(Rewritten(good, [](int, const QString&) { return QByteArray(); }), good);
    const TDataList list = Items(good);
    const auto cellItem = [&](const char* key, int col, int row) {
        const int at = list.IndexOfName(QString::fromLatin1(key));
        TDataItem header;
        list.GetItem(at, header);
        return at + header.Int2 + 1 + row * header.Int2 + col;
    };
    const auto valueOf = [&](int at) {
        TDataItem it;
        list.GetItem(at, it);
        return it.Value.TextValue();
    };
    // The first Japanese cell of a specification grid below its header, and the first Japanese
    // header of the sanitary summary.
    const auto firstJapanese = [&](const StringGrid& g, int fromRow, int toRow) {
        for (int r = fromRow; r <= toRow; ++r)
            for (int c = 0; c < g.ColCount(); ++c)
                if (!IsAscii(g.Cells(c, r))) return std::pair{c, r};
        return std::pair{-1, -1};
    };
    ASSERT_GT(fm1().MOGrid30.FixedRows(), 0);
    const auto [cellCol, cellRow] = firstJapanese(fm1().tmsC345, 1, fm1().tmsC345.RowCount() - 1);
    const auto [headerCol, headerRow] = firstJapanese(fm1().MOGrid30, 0, 0);
    ASSERT_GE(cellRow, 1);
    ASSERT_EQ(headerRow, 0);
    const int cell = cellItem("tmsC345345", cellCol, cellRow);
    const int header = cellItem("MOGrid3030", headerCol, 0);
    const int label = list.IndexOfName(QStringLiteral("Label2"));
    int line = 0; // a catalogue line with a Japanese name
    while (line < fm1().DList.Count() && IsAscii(fm1().DList.GetItem(line).Name))
        ++line;
    ASSERT_LT(line, fm1().DList.Count());
    const TDataRec& named = fm1().DList.GetItem(line);

    // The whole file re-encoded: every text that holds more than ASCII in code page 932 bytes
    // under the UTF-8 tag.
    int reencoded = 0;
    const QByteArray wrongEncoding = Rewritten(good, [&](int, const QString& t) {
        if (IsAscii(t)) return QByteArray();
        ++reencoded;
        return Utf8Tagged(cp932::Encode(t));
    });
    EXPECT_GT(reencoded, 1000);
    const auto oneBad = [&](int target, const QByteArray& bytes) {
        return Rewritten(good, [=](int at, const QString&) { return at == target ? bytes : QByteArray(); });
    };
    const QByteArray invalid = Utf8Tagged(QByteArray("\xE9\x85\xFF\x8D"));
    // The other writers' short text, with bytes that are no code page 932.
    const QByteArray invalidShort("\x06\x03\x94\x7A\x80", 5);
    struct Case {
        const char* what;
        QByteArray bytes;
        QString place;
        QString encoding;
    } cases[] = {
        {"texts in code page 932", wrongEncoding, QStringLiteral("Panel_yoto の値"), QStringLiteral("UTF-8")},
        {"one cell", oneBad(cell, invalid),
         QStringLiteral("tmsC345 のセル (列 %1, 行 %2)").arg(cellCol).arg(cellRow), QStringLiteral("UTF-8")},
        {"one header", oneBad(header, invalid), QStringLiteral("MOGrid30 の見出し (列 %1)").arg(headerCol),
         QStringLiteral("UTF-8")},
        {"one label", oneBad(label, invalidShort), QStringLiteral("Label2 の値"),
         QStringLiteral("Shift_JIS")},
        {"one catalogue name", oneBad(-1 - line, invalid),
         QStringLiteral("DList の %1 番目のレコード (連番 %2, コード %3) の名称")
             .arg(line + 1)
             .arg(named.Serial)
             .arg(named.Code),
         QStringLiteral("UTF-8")},
    };

    // The open project differs from the file.
    fm1().tmsC345.SetCells(cellCol, cellRow, QStringLiteral("変更した"));
    fm1().Label2.SetCaption(QStringLiteral("開いている物件"));
    fm1().MarkChanged(2);
    fm1().ProjectOpened = true;
    const QStringList before = ProjectState();
    for (const Case& c : cases) {
        const QString path = folder().writeFile(QStringLiteral("damaged.vam"), c.bytes);
        const size_t shown = services().messages.Shown().size();
        services().files.QueuePath(path);
        fm1().FileOpen1.Click();
        ASSERT_EQ(services().messages.Shown().size(), shown + 2) << c.what;
        EXPECT_EQ(services().messages.Shown()[shown].text,
                  QStringLiteral("プロジェクトファイルを読み込めませんでした｡\r\n( %1 )\r\n\r\n"
                                 "ファイルが壊れています｡\r\n%2が %3 の文字列として読めません｡")
                      .arg(QDir::toNativeSeparators(path), c.place, c.encoding))
            << c.what;
        EXPECT_EQ(LastMessage(), kNotOpened) << c.what;
        EXPECT_EQ(ProjectState(), before) << c.what;
        EXPECT_EQ(fm1().tmsC345.Cells(cellCol, cellRow), QStringLiteral("変更した")) << c.what;
    }

    // Code page 932 under the short and long text tags is the same project: it opens, and saves
    // as the program's own file.
    const QByteArray shiftJis = Rewritten(good, [](int, const QString& t) {
        if (IsAscii(t)) return QByteArray();
        const QByteArray bytes = cp932::Encode(t);
        return Tagged(bytes.size() <= 255 ? '\x06' : '\x0C', bytes);
    });
    fm1().ProjectOpened = false;
    services().files.QueuePath(folder().writeFile(QStringLiteral("shiftjis.vam"), shiftJis));
    fm1().FileOpen1.Click();
    EXPECT_EQ(LastMessage(), kOpened);
    EXPECT_TRUE(fm1().ProjectOpened);
    EXPECT_EQ(fm1().tmsC345.Cells(cellCol, cellRow), valueOf(cell));
    EXPECT_EQ(filebytes::Read(Save(QStringLiteral("again.vam"))), good);
}

TEST_F(ProjectFile, AFileOfAnotherBuildingUseOpensAfterARestartIntoThatUse) {
    const QString path = folder().writeFile(QStringLiteral("office.vam"),
                                            Block(Head(2200, 1, QStringLiteral("【事務所】"))) + Block({}));
    const QStringList before = ProjectState();
    services().messages.QueueAnswer(ModalResult::No);
    EXPECT_FALSE(Open(path));
    EXPECT_TRUE(services().messages.Shown()[services().messages.Shown().size() - 2].text.contains(
        QStringLiteral("再起動します")));
    EXPECT_EQ(ProjectState(), before);
    EXPECT_TRUE(services().shell.StartedPrograms().empty());

    services().messages.QueueAnswer(ModalResult::Yes);
    EXPECT_FALSE(Open(path));
    ASSERT_EQ(services().shell.StartedPrograms().size(), 1u);
    EXPECT_EQ(services().shell.StartedPrograms().front().arguments, QStringList{path});
    EXPECT_EQ(fm1().gYotoIdx, 1);
}

// The layout other programs read: the head items, the second copies of the page numbers, the grid
// keys with their Tags, unused fields carrying what the item before left, and hidden rows saved.
TEST_F(ProjectFile, TheFileIsLaidOutAsOtherProgramsReadIt) {
    CommitSample(0);
    fm1().MOGrid30.SetFilterCondition(0, QStringLiteral(">=99999"));
    fm1().MOGrid30.SetFilterActive(true);
    const TDataList list = Items(filebytes::Read(Save(QStringLiteral("layout.vam"))));
    // The grid shows afterwards what it showed before; every row is in the file.
    EXPECT_TRUE(fm1().MOGrid30.FilterActive());
    EXPECT_EQ(fm1().MOGrid30.Filter().Condition(0), QStringLiteral(">=99999"));
    fm1().MOGrid30.SetFilterActive(false);
    auto item = [&](int i) {
        TDataItem it;
        list.GetItem(i, it);
        return it;
    };
    EXPECT_EQ(item(0).Name, QStringLiteral("Label_ver"));
    EXPECT_EQ(item(0).Int1, fm1().Label_ver.Tag());
    EXPECT_GE(item(0).Int1, 2200);
    EXPECT_EQ(item(1).Name, QStringLiteral("Panel_yoto"));
    EXPECT_EQ(item(1).Value.TextValue(), QStringLiteral("【集合住宅】"));
    EXPECT_EQ(item(1).Int1, 0);
    EXPECT_EQ(item(2).Name, QStringLiteral("Label2"));

    const int first = list.IndexOfName(QStringLiteral("gSpd3"));
    const int second = list.IndexOfName(QStringLiteral("gSpd3"), first + 1);
    ASSERT_GT(second, first);
    EXPECT_EQ(item(second).Value, item(first).Value);
    const int compare = list.IndexOfName(QStringLiteral("compare"));
    EXPECT_EQ(list.IndexOfName(QStringLiteral("gJuko2")) - compare, 171); // 172 values
    EXPECT_EQ(item(list.IndexOfName(QStringLiteral("gVol"))).Value, Variant());
    EXPECT_EQ(list.IndexOfName(QStringLiteral("PgC6_0")), list.IndexOfName(QStringLiteral("gJuko2")) + 1);
    EXPECT_EQ(item(list.IndexOfName(QStringLiteral("ggYtArEp_9")) + 1).Name, QStringLiteral("tmsC345345"));

    for (const char* key : {"MOGrid120", "MOGrid1_b920", "tmsCGridMu301", "tmsCGridMu514", "MOGrid8282"})
        EXPECT_GE(list.IndexOfName(QString::fromLatin1(key)), 0) << key;
    EXPECT_LT(list.IndexOfName(QStringLiteral("tmsCGridMu515")), 0);

    // The sanitary summary grid: its header carries the Value and Int1 of the item before it; its
    // cells carry the Int1 and Int2 of its last column; every row, the hidden ones too, is there.
    const StringGrid& g = fm1().MOGrid30;
    const int at = list.IndexOfName(QStringLiteral("MOGrid3030"));
    EXPECT_EQ(item(at).Value, item(at - 1).Value);
    EXPECT_EQ(item(at).Int1, item(at - 1).Int1);
    EXPECT_EQ(item(at).Int2, g.ColCount());
    EXPECT_EQ(item(at).Int3, g.RowCount());
    const TDataItem last = item(at + g.ColCount());
    EXPECT_EQ(last.Int1, g.ColumnTag(g.ColCount() - 1));
    EXPECT_EQ(last.Int2, g.ColWidth(g.ColCount() - 1));
    const TDataItem cell = item(at + g.ColCount() + g.ColCount() + 2); // row 1, column 1
    EXPECT_TRUE(cell.Name.isEmpty());
    EXPECT_EQ(cell.Value.TextValue(), g.Cells(1, 1));
    EXPECT_EQ(cell.Int1, last.Int1);
    EXPECT_EQ(cell.Int2, last.Int2);
    EXPECT_EQ(cell.Int3, 0);
}

TEST_F(ProjectFile, SaveDialogAndWriteFailure) {
    services().files.QueuePath(QString()); // cancelled
    EXPECT_FALSE(FileCommand(fm1(), 1));
    EXPECT_TRUE(services().messages.Shown().empty());
    const FileDialogRequest& request = services().files.Requests().back().request;
    EXPECT_EQ(request.fileName, QStringLiteral("Name.vam"));
    EXPECT_EQ(request.defaultExt, QStringLiteral("vam"));
    EXPECT_EQ(request.filter, QStringLiteral("QX_vam Files (*.vam)|*.vam|All Files (*.*)|*.*"));
    EXPECT_TRUE(request.overwritePrompt);

    services().files.QueuePath(folder().filePath(QStringLiteral("no/such/folder/p.vam")));
    EXPECT_FALSE(FileCommand(fm1(), 1));
    ASSERT_EQ(services().messages.Shown().size(), 1u);
    EXPECT_TRUE(LastMessage().startsWith(QStringLiteral("作業データを保存できませんでした｡")));

    services().files.QueuePath(QString()); // the open dialog cancelled: nothing happens
    EXPECT_FALSE(FileCommand(fm1(), 0));
    EXPECT_EQ(services().messages.Shown().size(), 1u);
}

} // namespace
