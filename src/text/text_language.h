#pragma once
// The language of the words a window shows: its captions, and what is worded beside them (the outcome
// line, an operation's short outcome). Messages and the device's own words stay Macedonian.
enum class TextLanguage { Macedonian, English };
