// The plain program `talvoris check` is measured against: every row of the
// bookings and their visitors read from the database file with SQLite and
// written out, a line a row. Usage: rows_floor FILE > out
#include <sqlite3.h>

#include <cstdio>
#include <initializer_list>

int main(int argc, char **argv)
{
    sqlite3 *db = nullptr;
    if (argc != 2 || sqlite3_open_v2(argv[1], &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK)
        return 2;
    for (const char *sql : {"SELECT * FROM zearah", "SELECT * FROM zearah1"}) {
        sqlite3_stmt *rows = nullptr;
        if (sqlite3_prepare_v2(db, sql, -1, &rows, nullptr) != SQLITE_OK)
            return 2;
        const int columns = sqlite3_column_count(rows);
        while (sqlite3_step(rows) == SQLITE_ROW) {
            for (int c = 0; c < columns; ++c) {
                const unsigned char *text = sqlite3_column_text(rows, c);
                std::fputs(text ? reinterpret_cast<const char *>(text) : "", stdout);
                std::fputc(c + 1 < columns ? '\t' : '\n', stdout);
            }
        }
        sqlite3_finalize(rows);
    }
    sqlite3_close(db);
    return 0;
}
