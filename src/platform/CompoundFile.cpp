#include "platform/CompoundFile.h"

#include <cstdint>
#include <cstring>
#include <vector>

namespace compoundfile {
namespace {

constexpr quint32 EndOfChain = 0xFFFFFFFEu;
constexpr int HeaderFatEntries = 109;
constexpr int DirEntrySize = 128;
constexpr quint32 MiniSectorSize = 64;

quint32 U32(const QByteArray& b, qint64 at) {
    if (at < 0 || at + 4 > b.size()) return 0;
    const auto* p = reinterpret_cast<const unsigned char*>(b.constData()) + at;
    return quint32(p[0]) | quint32(p[1]) << 8 | quint32(p[2]) << 16 | quint32(p[3]) << 24;
}

quint16 U16(const QByteArray& b, qint64 at) {
    if (at < 0 || at + 2 > b.size()) return 0;
    const auto* p = reinterpret_cast<const unsigned char*>(b.constData()) + at;
    return quint16(p[0] | p[1] << 8);
}

// The container as the header lays it out; every sector read goes through Sector, which refuses
// numbers beyond the file.
class Container {
public:
    explicit Container(const QByteArray& file) : file_(file) {}

    bool Open() {
        static const char signature[] = "\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1";
        if (file_.size() < 512 || std::memcmp(file_.constData(), signature, 8) != 0) return false;
        if (U16(file_, 0x1C) != 0xFFFE) return false;
        const quint16 shift = U16(file_, 0x1E);
        if (shift != 9 && shift != 12) return false;
        if (U16(file_, 0x20) != 6) return false;
        sectorSize_ = quint32(1) << shift;
        // Sectors after the header; a last sector cut short by its writer still counts.
        sectorCount_ = file_.size() <= sectorSize_ ? 0 : quint32((file_.size() - 1) / sectorSize_);
        cutoff_ = U32(file_, 0x38);
        return ReadFat() && ReadDirectory();
    }

    std::optional<QByteArray> Stream(const QString& name) const {
        for (qint64 at = 0; at + DirEntrySize <= directory_.size(); at += DirEntrySize) {
            if (quint8(directory_[at + 0x42]) != 2) continue; // not a stream
            const int nameBytes = U16(directory_, at + 0x40);
            if (nameBytes < 2 || nameBytes > 64 || nameBytes % 2 != 0) continue;
            QString entryName;
            for (int i = 0; i + 2 < nameBytes; i += 2)
                entryName.append(QChar(U16(directory_, at + i)));
            if (entryName.compare(name, Qt::CaseInsensitive) != 0) continue;
            const quint32 start = U32(directory_, at + 0x74);
            const quint32 size = U32(directory_, at + 0x78);
            if (size < cutoff_) return MiniStream(start, size);
            return Cut(Chain(fat_, start), size);
        }
        return std::nullopt;
    }

private:
    // The sector's bytes (zeros past a short file's end); nothing for a number beyond the file.
    std::optional<QByteArray> Sector(quint32 id) const {
        if (id >= sectorCount_) return std::nullopt;
        const qint64 at = (qint64(id) + 1) * sectorSize_;
        QByteArray bytes = file_.mid(at, sectorSize_);
        bytes.resize(sectorSize_, '\0');
        return bytes;
    }

    // The sectors of a chain, joined; nothing when the chain leaves the table or the file, or
    // runs in a circle (it cannot be longer than the file has sectors).
    std::optional<QByteArray> Chain(const std::vector<quint32>& table, quint32 start) const {
        QByteArray bytes;
        quint32 id = start;
        for (quint32 steps = 0; id != EndOfChain; ++steps) {
            if (steps >= sectorCount_ || id >= table.size()) return std::nullopt;
            const auto sector = Sector(id);
            if (!sector) return std::nullopt;
            bytes.append(*sector);
            id = table[id];
        }
        return bytes;
    }

    static std::optional<QByteArray> Cut(std::optional<QByteArray> bytes, quint32 size) {
        if (!bytes || quint64(size) > quint64(bytes->size())) return std::nullopt;
        bytes->truncate(qsizetype(size));
        return bytes;
    }

    static std::vector<quint32> Entries(const QByteArray& bytes) {
        std::vector<quint32> entries(size_t(bytes.size() / 4));
        for (size_t i = 0; i < entries.size(); ++i)
            entries[i] = U32(bytes, qint64(i) * 4);
        return entries;
    }

    bool ReadFat() {
        const quint32 fatSectors = U32(file_, 0x2C);
        if (fatSectors > sectorCount_) return false;
        std::vector<quint32> ids;
        for (int i = 0; i < HeaderFatEntries && ids.size() < fatSectors; ++i)
            ids.push_back(U32(file_, 0x4C + 4 * i));
        // The rest of the list lies in its own sectors, each ending with the number of the next.
        quint32 next = U32(file_, 0x44);
        const quint32 perSector = sectorSize_ / 4 - 1;
        for (quint32 steps = 0; ids.size() < fatSectors; ++steps) {
            if (steps >= sectorCount_) return false;
            const auto sector = Sector(next);
            if (!sector) return false;
            for (quint32 i = 0; i < perSector && ids.size() < fatSectors; ++i)
                ids.push_back(U32(*sector, qint64(i) * 4));
            next = U32(*sector, qint64(perSector) * 4);
        }
        QByteArray table;
        for (quint32 id : ids) {
            const auto sector = Sector(id);
            if (!sector) return false;
            table.append(*sector);
        }
        fat_ = Entries(table);
        return true;
    }

    bool ReadDirectory() {
        const auto directory = Chain(fat_, U32(file_, 0x30));
        if (!directory || directory->size() < DirEntrySize || quint8(directory->at(0x42)) != 5) return false;
        directory_ = *directory;
        // The small streams live in the root entry's stream, in sectors of 64 bytes listed by a
        // table of their own; both are read only when a stream needs them.
        rootStart_ = U32(directory_, 0x74);
        rootSize_ = U32(directory_, 0x78);
        return true;
    }

    std::optional<QByteArray> MiniStream(quint32 start, quint32 size) const {
        if (size == 0) return QByteArray();
        const auto table = Chain(fat_, U32(file_, 0x3C));
        const auto mini = Cut(Chain(fat_, rootStart_), rootSize_);
        if (!table || !mini) return std::nullopt;
        const std::vector<quint32> miniFat = Entries(*table);
        const quint32 miniCount = quint32(mini->size() / MiniSectorSize);
        QByteArray bytes;
        quint32 id = start;
        for (quint32 steps = 0; id != EndOfChain; ++steps) {
            if (steps >= miniCount || id >= miniCount || id >= miniFat.size()) return std::nullopt;
            bytes.append(mini->constData() + qint64(id) * MiniSectorSize, MiniSectorSize);
            id = miniFat[id];
        }
        return Cut(bytes, size);
    }

    const QByteArray& file_;
    quint32 sectorSize_ = 512;
    quint32 sectorCount_ = 0;
    quint32 cutoff_ = 4096;
    std::vector<quint32> fat_;
    QByteArray directory_;
    quint32 rootStart_ = EndOfChain;
    quint32 rootSize_ = 0;
};

} // namespace

std::optional<QByteArray> ReadStream(const QByteArray& file, const QString& name) {
    Container container(file);
    if (!container.Open()) return std::nullopt;
    return container.Stream(name);
}

} // namespace compoundfile
