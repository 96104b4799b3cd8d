#pragma once
// The private folders that hold the copies of statements handed to the mail
// program. A copy carries social security numbers, so none outlives the run
// that made it: this run's go when it ends, and those of runs that ended
// without cleaning up (a crash, a killed session) go at the next start.
#include <string>

// A new folder under the temporary folder that only the user can read, named
// after this process ("wortholio-mail-PID-XXXXXXXX"). False with error when
// none can be made.
bool MakeMailCopyFolder(std::string& folder, std::string& error);

// Removes the folders this process made.
void RemoveMailCopies();

// Removes the user's mail folders of processes that no longer run.
void RemoveStaleMailCopies();
