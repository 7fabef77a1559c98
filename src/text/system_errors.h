#pragma once
// The operating system's error codes in the user's words.
#include <QString>

// What an error code means, in Macedonian, lower case, for the middle of a sentence: "нема дозвола"
// (EACCES), "нема таква датотека или уред" (ENOENT), ... The codes a user of fptool meets with
// ports and files have words; any other is "системска грешка N".
QString SystemErrorWords(int code);
