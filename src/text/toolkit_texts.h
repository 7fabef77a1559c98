#pragma once
// The toolkit's own words that fptool shows: the standard buttons of its message boxes and dialogs,
// the file dialog of the journal's "Зачувај…", the context menus of its text fields. Qt has no
// Macedonian or Albanian catalog of its own; fptool's catalogs translate these under Qt's contexts.
#include <QList>

struct ToolkitText {
    const char* context;  // Qt's: "QPlatformTheme", "QFileDialog", ...
    const char* source;   // Qt's English text
    const char* comment;  // Qt's disambiguation, or empty
};

// Every toolkit text the catalogs translate.
const QList<ToolkitText>& ToolkitTexts();
