#pragma once
// The statement keeps its texts in Windows-1252. A text edit refuses, typed or
// pasted, every character that has no place there: it beeps, as an edit that
// takes only digits does, and says why in a short note, so that what a field
// shows is what is saved.
#include <QString>

class QLineEdit;
class QPlainTextEdit;

inline const char* const kUnstorableCharacterNote =
    "This character cannot be stored in a statement";

// Installs the refusal on an edit; it lives as long as the edit. A one-line
// edit also takes the line breaks of what is pasted or dropped as spaces.
void RefuseUnstorableText(QLineEdit* edit);
void RefuseUnstorableText(QPlainTextEdit* edit);

// The text without the characters Windows-1252 cannot hold.
QString StorableText(const QString& text);
