#pragma once
// Text-mode file reading as the original platform's C runtime did it: a CR LF
// pair reads as one LF, so files written on Windows read the same here.
#include <cstdio>
#include <string>

// Opens a file for text reading; null when it cannot be opened.
std::FILE* OpenTextFile(const std::string& path);
// One line of at most capacity-1 characters, the LF included when it fits (fgets
// in text mode). Returns false at the end of the file.
bool ReadTextLine(std::FILE* f, std::string& line, std::size_t capacity);
// Up to maxChars characters of the file in text mode.
std::string ReadTextChars(std::FILE* f, std::size_t maxChars);
