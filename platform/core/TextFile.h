#pragma once
// Text-mode file reading as the original platform's C runtime did it: a CR LF
// pair reads as one LF, so files written on Windows read the same here. Only
// regular files are read: a folder, a named pipe or a device is refused at once,
// without blocking, and every reader stops at a bound it is given.
#include <cstddef>
#include <string>

// The whole file in text mode when it holds at most capacity bytes; false when it
// cannot be opened, is no regular file or is larger.
bool ReadTextFile(const std::string& path, std::string& text, std::size_t capacity);
// The first maxChars characters of the file in text mode (all of a shorter file);
// false when it cannot be opened, is no regular file or cannot be read.
bool ReadTextFileHead(const std::string& path, std::string& text, std::size_t maxChars);
// The next piece of text from pos, as fgets reads a line: at most capacity-1
// characters, the LF included when it fits. Returns false at the end of the text.
bool NextTextLine(const std::string& text, std::size_t& pos, std::string& line,
                  std::size_t capacity);
