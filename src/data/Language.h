#pragma once

#include <string>

// The text with an id from 0 to 247 in the current language, valid until ReleaseString(). Null for any other id, and
// while the language's file cannot be read. Screens use lang::text() and lang::format() of data/Text.h.
const char* LoadString(int id);

// Loads a language from its usual file. False when the file is unreadable.
bool QXT_LoadResource(unsigned language);
bool LoadResourceFromFile(const std::string& path, unsigned language);

// False when the language is current already or is not below 40.
bool SetCurrentLanguage(unsigned language);
unsigned GetCurrentLanguage();

// Both forget every loaded language.
void InitString();
void ReleaseString();
