// The floor an export is measured against: a plain program that reads the
// same rows (when given a database) and writes the same document.xml bytes
// into a zip with zlib, in 1 MB pieces, at the same deflate level. It does
// no formatting: what it costs is the cost of the export's own bytes.
//
//   docx_floor DOCUMENT_XML OUTPUT.zip [DATABASE TERM TIMETABLE]
#include <sqlite3.h>
#include <zlib.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

// Low byte first, as zip stores its numbers: 0x0014 goes out as 14 00. Bits above the sixteenth
// are dropped.
void put16(std::vector<unsigned char> &out, unsigned value)
{
    out.push_back(value & 0xff);
    out.push_back((value >> 8) & 0xff);
}

// The low half goes first, so the signature 0x04034b50 comes out as the bytes 50 4b 03 04, which
// begin with "PK".
void put32(std::vector<unsigned char> &out, uint32_t value)
{
    put16(out, value & 0xffff);
    put16(out, value >> 16);
}

// Every booking of the visit schedule, each column read as text.
bool readRows(const char *database, const char *term, const char *timetable)
{
    sqlite3 *db = nullptr;
    if (sqlite3_open_v2(database, &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK)
        return false;
    sqlite3_stmt *rows = nullptr;
    const char *sql = "SELECT * FROM zearah WHERE \"الفصل_الدراسي\" = ? AND \"رقم_الجدول\" = ? "
                      "ORDER BY \"التاريخ\", \"رقم_الحصة\", rowid";
    if (sqlite3_prepare_v2(db, sql, -1, &rows, nullptr) != SQLITE_OK)
        return false;
    sqlite3_bind_text(rows, 1, term, -1, SQLITE_STATIC);
    sqlite3_bind_text(rows, 2, timetable, -1, SQLITE_STATIC);
    size_t bytes = 0;
    while (sqlite3_step(rows) == SQLITE_ROW)
        for (int c = 0; c < sqlite3_column_count(rows); ++c) {
            // Asking for the text first makes SQLite convert numbers, so that the byte count below
            // is that of the UTF-8 text. A NULL adds 0.
            sqlite3_column_text(rows, c);
            bytes += size_t(sqlite3_column_bytes(rows, c));
        }
    sqlite3_finalize(rows);
    sqlite3_close(db);
    // A selection without any text counts as a failure, so a wrong term or timetable ends the run
    // instead of timing an empty read.
    return bytes > 0;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 3 && argc != 6) {
        std::fprintf(stderr, "usage: docx_floor DOCUMENT_XML OUTPUT.zip [DATABASE TERM TIMETABLE]\n");
        return 2;
    }
    if (argc == 6 && !readRows(argv[3], argv[4], argv[5]))
        return 1;
    FILE *in = std::fopen(argv[1], "rb");
    FILE *out = std::fopen(argv[2], "wb");
    if (!in || !out)
        return 1;

    const char name[] = "word/document.xml";
    std::vector<unsigned char> header;
    put32(header, 0x04034b50);
    put16(header, 20);
    put16(header, 0x0008); // sizes in a descriptor after the data
    put16(header, 8);      // deflate
    put16(header, 0);
    put16(header, 0x21);
    // The CRC and the two sizes stay zero here: they are known only once the data has been
    // compressed.
    put32(header, 0);
    put32(header, 0);
    put32(header, 0);
    put16(header, unsigned(std::strlen(name)));
    put16(header, 0);
    header.insert(header.end(), name, name + std::strlen(name));
    std::fwrite(header.data(), 1, header.size(), out);

    z_stream stream{};
    // Negative window bits give a raw deflate stream with no zlib header or checksum, which is
    // what a zip entry holds.
    deflateInit2(&stream, 6, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY);
    std::vector<unsigned char> input(1 << 20), output(1 << 20);
    uLong crc = crc32(0, nullptr, 0);
    uint64_t plain = 0, packed = 0;
    int flush = Z_NO_FLUSH;
    do {
        const size_t read = std::fread(input.data(), 1, input.size(), in);
        crc = crc32(crc, input.data(), uInt(read));
        plain += read;
        // The end shows only after a read comes up short. An input of exactly 1 MB therefore takes
        // a second read of 0 bytes, and that pass carries Z_FINISH.
        flush = std::feof(in) ? Z_FINISH : Z_NO_FLUSH;
        stream.next_in = input.data();
        stream.avail_in = uInt(read);
        // A full output buffer may mean that more is waiting, so deflate runs again until it
        // leaves room. Only then may the input buffer be refilled.
        do {
            stream.next_out = output.data();
            stream.avail_out = uInt(output.size());
            deflate(&stream, flush);
            const size_t have = output.size() - stream.avail_out;
            std::fwrite(output.data(), 1, have, out);
            packed += have;
        } while (stream.avail_out == 0);
    } while (flush != Z_FINISH);
    deflateEnd(&stream);

    std::vector<unsigned char> tail;
    put32(tail, 0x08074b50);
    put32(tail, uint32_t(crc));
    put32(tail, uint32_t(packed));
    put32(tail, uint32_t(plain));
    // The directory starts after the local header (30 bytes and the 17 of the name), the packed
    // data and the 16 bytes of the descriptor.
    const uint32_t directoryAt = uint32_t(header.size() + packed + 16);
    std::vector<unsigned char> directory;
    put32(directory, 0x02014b50);
    put16(directory, 20);
    put16(directory, 20);
    put16(directory, 0x0008);
    put16(directory, 8);
    put16(directory, 0);
    put16(directory, 0x21);
    put32(directory, uint32_t(crc));
    put32(directory, uint32_t(packed));
    put32(directory, uint32_t(plain));
    put16(directory, unsigned(std::strlen(name)));
    put16(directory, 0);
    put16(directory, 0);
    put16(directory, 0);
    put16(directory, 0);
    put32(directory, 0);
    // Offset of the local header: 0, as the entry opens the file.
    put32(directory, 0);
    directory.insert(directory.end(), name, name + std::strlen(name));
    tail.insert(tail.end(), directory.begin(), directory.end());
    // The end record: one entry, then the directory's size (46 + 17 = 63 bytes) and its offset.
    put32(tail, 0x06054b50);
    put16(tail, 0);
    put16(tail, 0);
    put16(tail, 1);
    put16(tail, 1);
    put32(tail, uint32_t(directory.size()));
    put32(tail, directoryAt);
    put16(tail, 0);
    std::fwrite(tail.data(), 1, tail.size(), out);
    std::fclose(in);
    // Closing flushes what is still buffered, so a write that fails this late still shows in the
    // exit status.
    return std::fclose(out) == 0 ? 0 : 1;
}
