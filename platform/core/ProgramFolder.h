#pragma once
#include <string>

// The folder of the running executable, ending with '/'. Resources lie beside it.
std::string GetProgramFolder();
// Lets tests point the program folder elsewhere; an empty text restores the real one.
void SetProgramFolderForTesting(const std::string& folder);
