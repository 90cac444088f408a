// talvoris-mdb-reader: dumps tables of an Access file to standard output,
// or with --sqlite into a new SQLite file (the fast path for the timetable).
//
// Runs as a separate process so that a damaged file that makes libmdb crash
// cannot take the program down with it. Usage:
//   talvoris-mdb-reader [--seconds N] [--sqlite] TABLE [TABLE...]
// Standard input holds the Access file's path on a line, then with --sqlite
// the new SQLite file's, in UTF-8: arguments reach a Windows program in the
// ANSI code page, where an Arabic folder name (a user's temporary folder)
// is lost. (libmdb itself opens the file by its short name there:
// NativeFiles::narrowOpenName.)
// A damaged file can send libmdb into an endless loop: after N seconds
// (default 10) the process ends itself.
// Output, per table:
//   TABLE<TAB>name<TAB>columnCount
//   COL<TAB>name<TAB>type          (type: i whole number, r real, t text)
//   R<TAB>field<TAB>field...       (\N is NULL; \\ \t \n \r are escaped)
//   END
// Exit status: 0 on success; 2 file cannot be opened; 3 a table is missing
// (its name on standard error); 4 a read failed; 5 the SQLite copy failed;
// 6 fewer or more rows than the table declares (a damaged page).
#include "data/HelperProcess.h"
#include "data/NativeFiles.h"

#include <glib.h>

#include <mdbtools.h>
#include <sqlite3.h>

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
    case MDB_LONGINT: return 'i';
    case MDB_MONEY:
    case MDB_FLOAT:
    case MDB_DOUBLE:
    case MDB_NUMERIC: return 'r';
    default: return 't';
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

// Where the rows go: escaped text on standard output, or a SQLite file.
struct Sink
{
    virtual ~Sink() = default;
    virtual bool beginTable(const char *name, const std::vector<std::string> &columns,
                            const std::vector<char> &types) = 0;
    // fields[i] is null when the field is NULL.
    virtual bool row(const std::vector<const char *> &fields, const std::vector<int> &lengths) = 0;
    virtual bool endTable() = 0;
};

struct TextSink : Sink
{
    std::string out;

    bool beginTable(const char *name, const std::vector<std::string> &columns, const std::vector<char> &types) override
    {
        out += "TABLE\t";
        out += name;
        out += '\t';
        out += std::to_string(columns.size());
        out += '\n';
        for (size_t i = 0; i < columns.size(); ++i) {
            out += "COL\t";
            out += columns[i];
            out += '\t';
            out += types[i];
            out += '\n';
        }
        return true;
    }
    bool row(const std::vector<const char *> &fields, const std::vector<int> &lengths) override
    {
        out += 'R';
        for (size_t i = 0; i < fields.size(); ++i) {
            out += '\t';
            if (!fields[i])
                out += "\\N";
            else
                writeEscaped(out, fields[i], lengths[i]);
        }
        out += '\n';
        return true;
    }
    bool endTable() override
    {
        out += "END\n";
        return true;
    }
};

std::string quoted(const std::string &name)
{
    std::string result = "\"";
    for (char c : name) {
        if (c == '"')
            result += '"';
        result += c;
    }
    return result + '"';
}

struct SqliteSink : Sink
{
    sqlite3 *db = nullptr;
    sqlite3_stmt *insert = nullptr;
    std::vector<char> types;

    explicit SqliteSink(const char *path)
    {
        if (sqlite3_open(path, &db) != SQLITE_OK) {
            sqlite3_close(db); // the handle comes back even when the open fails
            db = nullptr;
            return;
        }
        sqlite3_exec(db, "PRAGMA journal_mode=OFF; PRAGMA synchronous=OFF; PRAGMA locking_mode=EXCLUSIVE; BEGIN",
                     nullptr, nullptr, nullptr);
    }
    ~SqliteSink() override
    {
        if (insert)
            sqlite3_finalize(insert);
        if (db)
            sqlite3_close(db);
    }
    bool ok() const { return db != nullptr; }
    bool commit() { return sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK; }

    bool beginTable(const char *name, const std::vector<std::string> &columns,
                    const std::vector<char> &columnTypes) override
    {
        types = columnTypes;
        table = name;
        // Some timetable files keep blanks around the teacher code of a
        // lesson while TECH has the bare code: it is stored bare.
        trimmedColumn = -1;
        if (table == "SDBMNTBC")
            for (size_t i = 0; i < columns.size(); ++i)
                if (columns[i] == "TCHCOD")
                    trimmedColumn = int(i);
        std::string create = "CREATE TABLE " + quoted(name) + " (";
        std::string add = "INSERT INTO " + quoted(name) + " VALUES (";
        for (size_t i = 0; i < columns.size(); ++i) {
            create += (i ? ", " : "") + quoted(columns[i])
                      + (types[i] == 'i'   ? " INTEGER"
                         : types[i] == 'r' ? " REAL"
                                           : " TEXT");
            add += i ? ", ?" : "?";
        }
        create += ")";
        add += ")";
        if (sqlite3_exec(db, create.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK)
            return false;
        if (insert)
            sqlite3_finalize(insert);
        insert = nullptr;
        return sqlite3_prepare_v2(db, add.c_str(), -1, &insert, nullptr) == SQLITE_OK;
    }
    bool row(const std::vector<const char *> &fields, const std::vector<int> &lengths) override
    {
        // The fields stay valid until the row is stored: bound without a copy.
        for (size_t i = 0; i < fields.size(); ++i) {
            const int column = int(i) + 1;
            char number[64];
            const bool numeric = (types[i] == 'i' || types[i] == 'r') && fields[i] && lengths[i] > 0
                                 && size_t(lengths[i]) < sizeof number;
            if (numeric) {
                std::memcpy(number, fields[i], size_t(lengths[i]));
                number[lengths[i]] = '\0';
            }
            if (!fields[i]) {
                sqlite3_bind_null(insert, column);
            } else if (numeric && types[i] == 'i') {
                char *end = nullptr;
                const long long value = std::strtoll(number, &end, 10);
                if (end && *end == '\0')
                    sqlite3_bind_int64(insert, column, value);
                else
                    sqlite3_bind_text(insert, column, fields[i], lengths[i], SQLITE_STATIC);
            } else if (numeric) {
                sqlite3_bind_double(insert, column, std::strtod(number, nullptr));
            } else if (int(i) == trimmedColumn) {
                const char *start = fields[i];
                const char *end = start + lengths[i];
                while (start < end && isBlank(start, end))
                    start += *start == '\xc2' ? 2 : 1;
                while (end > start && isBlankBefore(start, end))
                    end -= end[-1] == '\xa0' ? 2 : 1;
                sqlite3_bind_text(insert, column, start, int(end - start), SQLITE_STATIC);
            } else {
                sqlite3_bind_text(insert, column, fields[i], lengths[i], SQLITE_STATIC);
            }
        }
        const bool stepped = sqlite3_step(insert) == SQLITE_DONE;
        sqlite3_reset(insert);
        return stepped;
    }
    bool endTable() override
    {
        if (table != "SDBMNTBC")
            return true;
        // A teacher's lessons in a timetable are read on every choice of a
        // teacher: the index is made here, while the window is still being
        // built, so that no click waits for it.
        return sqlite3_exec(db, "CREATE INDEX lessons_teacher ON SDBMNTBC (TBLNDX, TCHCOD)", nullptr, nullptr, nullptr)
               == SQLITE_OK;
    }

    // A blank, tab or no-break space (UTF-8 C2 A0) at start / before end.
    static bool isBlank(const char *at, const char *end)
    {
        return *at == ' ' || *at == '\t' || (*at == '\xc2' && at + 1 < end && at[1] == '\xa0');
    }
    static bool isBlankBefore(const char *start, const char *end)
    {
        return end[-1] == ' ' || end[-1] == '\t' || (end - start >= 2 && end[-2] == '\xc2' && end[-1] == '\xa0');
    }

    std::string table;
    int trimmedColumn = -1;
};

int dumpTable(MdbHandle *mdb, const char *name, Sink &sink)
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

    std::vector<std::string> names(columnCount);
    for (unsigned i = 0; i < columnCount; ++i) {
        auto *column = static_cast<MdbColumn *>(g_ptr_array_index(table->columns, i));
        types[i] = columnType(column->col_type);
        names[i] = column->name;
        mdb_bind_column(table, int(i) + 1, buffers[i].data(), &lengths[i]);
    }
    if (!sink.beginTable(name, names, types)) {
        mdb_free_tabledef(table);
        std::fprintf(stderr, "write-failed\t%s\n", name);
        return 4;
    }
    std::vector<const char *> values(columnCount);
    std::vector<int> sizes(columnCount);

    // The bound buffers give NULL and empty text alike; the null flags come
    // from cracking the row again, which libmdb leaves in its page buffer.
    std::vector<MdbField> fields(columnCount + 1);
    std::vector<bool> isNull(columnCount);
    std::vector<long> memoLength(columnCount);
    std::vector<bool> isMemo(columnCount);
    for (unsigned i = 0; i < columnCount; ++i)
        isMemo[i] = static_cast<MdbColumn *>(g_ptr_array_index(table->columns, i))->col_type == MDB_MEMO;
    unsigned long rowsRead = 0;
    while (mdb_fetch_row(table)) {
        ++rowsRead;
        std::fill(isNull.begin(), isNull.end(), false);
        std::fill(memoLength.begin(), memoLength.end(), 0);
        int rowStart = 0;
        size_t rowSize = 0;
        if (table->cur_row > 0 && mdb_find_row(mdb, int(table->cur_row) - 1, &rowStart, &rowSize) == 0) {
            const int cracked = mdb_crack_row(table, rowStart, rowSize, fields.data());
            for (int f = 0; f < cracked && f < int(columnCount); ++f) {
                const int columnNumber = fields[f].colnum;
                if (columnNumber < 0 || columnNumber >= int(columnCount))
                    continue;
                isNull[columnNumber] = fields[f].is_null != 0;
                // A memo field starts with the length of its text.
                if (isMemo[columnNumber] && !isNull[columnNumber] && fields[f].siz >= 12)
                    memoLength[columnNumber] = mdb_get_int32(fields[f].value, 0) & 0x3fffffff;
            }
        }
        for (unsigned i = 0; i < columnCount; ++i) {
            int length = lengths[i];
            if (length < 0)
                length = 0;
            if (size_t(length) > bindSize)
                length = int(bindSize);
            values[i] = isNull[i] ? nullptr : buffers[i].data();
            sizes[i] = length;
            // A memo whose text page is damaged comes back empty, silently.
            if (memoLength[i] > 0 && length == 0) {
                mdb_free_tabledef(table);
                std::fprintf(stderr, "memo-lost\t%s\t%s\n", name, names[i].c_str());
                return 6;
            }
        }
        if (!sink.row(values, sizes)) {
            mdb_free_tabledef(table);
            std::fprintf(stderr, "write-failed\t%s\n", name);
            return 4;
        }
    }
    if (!sink.endTable()) {
        mdb_free_tabledef(table);
        std::fprintf(stderr, "write-failed\t%s\n", name);
        return 4;
    }
    // A damaged page loses rows without an error: the table's own count of
    // its rows tells.
    const unsigned long declared = table->num_rows;
    mdb_free_tabledef(table);
    if (rowsRead != declared) {
        std::fprintf(stderr, "row-count\t%s\t%lu\t%lu\n", name, rowsRead, declared);
        return 6;
    }
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    std::setlocale(LC_ALL, "C.UTF-8");
    std::setlocale(LC_NUMERIC, "C");
    int first = 1;
    unsigned seconds = 10;
    bool toSqlite = false;
    while (first < argc && argv[first][0] == '-' && argv[first][1] == '-') {
        if (std::strcmp(argv[first], "--seconds") == 0 && first + 1 < argc)
            seconds = unsigned(std::strtoul(argv[++first], nullptr, 10));
        else if (std::strcmp(argv[first], "--sqlite") == 0)
            toSqlite = true;
        ++first;
    }
    HelperProcess::endAfter(seconds > 0 ? seconds : 10);
    HelperProcess::useBinaryMode(stdin);
    HelperProcess::useBinaryMode(stdout);
    std::string accessPath, sqlitePath;
    if (argc < first + 1 || !NativeFiles::readLine(stdin, accessPath) || accessPath.empty()
        || (toSqlite && (!NativeFiles::readLine(stdin, sqlitePath) || sqlitePath.empty()))) {
        std::fprintf(stderr, "usage: talvoris-mdb-reader [--seconds N] [--sqlite] TABLE... "
                             "(paths on standard input: FILE, then OUT with --sqlite)\n");
        return 1;
    }
    MdbHandle *mdb = mdb_open(NativeFiles::narrowOpenName(accessPath).c_str(), MDB_NOFLAGS);
    if (!mdb) {
        std::fprintf(stderr, "open-failed\n");
        return 2;
    }
    if (!mdb_read_catalog(mdb, MDB_TABLE)) {
        mdb_close(mdb);
        std::fprintf(stderr, "open-failed\n");
        return 2;
    }
    int status = 0;
    if (toSqlite) {
        SqliteSink sink(sqlitePath.c_str());
        if (!sink.ok())
            status = 5;
        for (int i = first; i < argc && status == 0; ++i)
            status = dumpTable(mdb, argv[i], sink);
        if (status == 0 && !sink.commit())
            status = 5;
    } else {
        TextSink sink;
        for (int i = first; i < argc && status == 0; ++i)
            status = dumpTable(mdb, argv[i], sink);
        if (status == 0)
            std::fwrite(sink.out.data(), 1, sink.out.size(), stdout);
    }
    std::fflush(stdout);
    mdb_close(mdb);
    return status;
}
