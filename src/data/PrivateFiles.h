#pragma once

#include <QString>

// A school's data is its user's alone: every teacher's name, the bookings
// and what visitors observed. Folders of the program's data are 0700 and
// their files 0600, whatever the user's umask and whatever an older
// version left.
namespace PrivateFiles {

// From now on every file and folder this process makes is its user's
// alone (the process's umask). Called once, first thing.
void restrictNewFiles();

// Makes folder, made if missing, and the files directly in it private to
// the user. False when the folder cannot be made; modes that cannot be
// changed (another owner's files) are left as they are.
bool makePrivateFolder(const QString &folder);

} // namespace PrivateFiles
