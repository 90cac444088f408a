// talvoris-mdb-reader: dumps tables of an Access file to standard output.
//
// Runs as a separate process so that a damaged file that makes libmdb crash
// cannot take the program down with it. Usage:
//   talvoris-mdb-reader [--seconds N] FILE TABLE [TABLE...]
// A damaged file can send libmdb into an endless loop: after N seconds
// (default 10) the process ends itself.
// Output, per table:
//   TABLE<TAB>name<TAB>columnCount
//   COL<TAB>name<TAB>type          (type: i whole number, r real, t text)
//   R<TAB>field<TAB>field...       (\N is NULL; \\ \t \n \r are escaped)
//   END
// Exit status: 0 on success; 2 file cannot be opened; 3 a table is missing
// (its name on standard error); 4 a read failed.
#include <glib.h>
#include <unistd.h>
#include <mdbtools.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

char columnType(int mdbType)
{
    switch (mdbType) {
    case MDB_BOOL:
    case MDB_BYTE:
    case MDB_INT:
    case MDB_LONGINT:
        return 'i';
    case MDB_MONEY:
    case MDB_FLOAT:
    case MDB_DOUBLE:
    case MDB_NUMERIC:
        return 'r';
    default:
        return 't';
    }
}

void writeEscaped(std::string &out, const char *text, int length)
{
    for (int i = 0; i < length; ++i) {
        const char c = text[i];
        switch (c) {
        case '\\': out += "\\\\"; break;
        case '\t': out += "\\t"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        default: out += c;
        }
    }
}

int dumpTable(MdbHandle *mdb, const char *name, std::string &out)
{
    MdbCatalogEntry *entry = mdb_get_catalogentry_by_name(mdb, name);
    if (!entry || entry->object_type != MDB_TABLE) {
        std::fprintf(stderr, "missing-table\t%s\n", name);
        return 3;
    }
    MdbTableDef *table = mdb_read_table(entry);
    if (!table) {
        std::fprintf(stderr, "read-failed\t%s\n", name);
        return 4;
    }
    if (!mdb_read_columns(table)) {
        mdb_free_tabledef(table);
        std::fprintf(stderr, "read-failed\t%s\n", name);
        return 4;
    }
    mdb_rewind_table(table);

    const unsigned columnCount = table->num_cols;
    const size_t bindSize = mdb->bind_size;
    std::vector<std::vector<char>> buffers(columnCount, std::vector<char>(bindSize + 1));
    std::vector<int> lengths(columnCount, 0);
    std::vector<char> types(columnCount);

    out += "TABLE\t";
    out += name;
    out += '\t';
    out += std::to_string(columnCount);
    out += '\n';
    for (unsigned i = 0; i < columnCount; ++i) {
        auto *column = static_cast<MdbColumn *>(g_ptr_array_index(table->columns, i));
        types[i] = columnType(column->col_type);
        mdb_bind_column(table, int(i) + 1, buffers[i].data(), &lengths[i]);
        out += "COL\t";
        out += column->name;
        out += '\t';
        out += types[i];
        out += '\n';
    }

    // The bound buffers give NULL and empty text alike; the null flags come
    // from cracking the row again, which libmdb leaves in its page buffer.
    std::vector<MdbField> fields(columnCount + 1);
    std::vector<bool> isNull(columnCount);
    while (mdb_fetch_row(table)) {
        std::fill(isNull.begin(), isNull.end(), false);
        int rowStart = 0;
        size_t rowSize = 0;
        if (table->cur_row > 0 && mdb_find_row(mdb, int(table->cur_row) - 1, &rowStart, &rowSize) == 0) {
            const int cracked = mdb_crack_row(table, rowStart, rowSize, fields.data());
            for (int f = 0; f < cracked && f < int(columnCount); ++f) {
                const int columnNumber = fields[f].colnum;
                if (columnNumber >= 0 && columnNumber < int(columnCount))
                    isNull[columnNumber] = fields[f].is_null != 0;
            }
        }
        out += 'R';
        for (unsigned i = 0; i < columnCount; ++i) {
            out += '\t';
            if (isNull[i]) {
                out += "\\N";
                continue;
            }
            int length = lengths[i];
            if (length < 0)
                length = 0;
            if (size_t(length) > bindSize)
                length = int(bindSize);
            writeEscaped(out, buffers[i].data(), length);
        }
        out += '\n';
        if (out.size() > (1u << 20)) {
            std::fwrite(out.data(), 1, out.size(), stdout);
            out.clear();
        }
    }
    out += "END\n";
    mdb_free_tabledef(table);
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    std::setlocale(LC_ALL, "C.UTF-8");
    std::setlocale(LC_NUMERIC, "C");
    int first = 1;
    unsigned seconds = 10;
    if (argc > 2 && std::strcmp(argv[1], "--seconds") == 0) {
        seconds = unsigned(std::strtoul(argv[2], nullptr, 10));
        first = 3;
    }
    if (argc < first + 2) {
        std::fprintf(stderr, "usage: talvoris-mdb-reader [--seconds N] FILE TABLE...\n");
        return 1;
    }
    alarm(seconds > 0 ? seconds : 10);
    MdbHandle *mdb = mdb_open(argv[first], MDB_NOFLAGS);
    if (!mdb) {
        std::fprintf(stderr, "open-failed\n");
        return 2;
    }
    if (!mdb_read_catalog(mdb, MDB_TABLE)) {
        mdb_close(mdb);
        std::fprintf(stderr, "open-failed\n");
        return 2;
    }
    std::string out;
    out.reserve(1u << 21);
    int status = 0;
    for (int i = first + 1; i < argc && status == 0; ++i)
        status = dumpTable(mdb, argv[i], out);
    if (status == 0)
        std::fwrite(out.data(), 1, out.size(), stdout);
    std::fflush(stdout);
    mdb_close(mdb);
    return status;
}
