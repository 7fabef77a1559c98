/*
 * Lists the texts that Qt's own widgets look up, so that the program's catalogs can carry
 * translations for them. One static list is built on the first call and handed out by reference.
 * An entry is a triple of context, English source and disambiguation, the key by which Qt finds a
 * translation, so all three must match what Qt asks for, down to the "&" and the punctuation. The
 * macros mark the texts for lupdate and translate nothing at run time.
 */
#include "toolkit_texts.h"

#include <QtGlobal>

// Each text as Qt asks for it (its context, its English source, its disambiguation): lupdate reads
// them from here into the catalogs.
const QList<ToolkitText>& ToolkitTexts()
{
    // QT_TRANSLATE_NOOP3 expands to a braced pair, the source and the disambiguation, so it cannot
    // stand inside a ToolkitText entry as the two-part macro does. This small struct takes the
    // pair, and the entry for "Type" below reads its two members. With an empty disambiguation the
    // entry would be another key and Qt's lookup of the column title would not match it.
    static const struct {
        const char* source;
        const char* comment;
    } kTypeColumn = QT_TRANSLATE_NOOP3("QFileSystemModel", "Type", "All other platforms");
    // The context is written twice in an entry because QT_TRANSLATE_NOOP yields the source text
    // alone: the macro's argument is for lupdate, the first member for readers of the list, and
    // the two must agree. The same English text stands under several contexts on purpose, since
    // "&Copy" of QLineEdit and "&Copy" of QWidgetTextControl are separate keys. A new text needs
    // its own line for each context that asks for it.
    static const QList<ToolkitText> texts{
        // The standard buttons of message boxes and button boxes.
        {"QPlatformTheme", QT_TRANSLATE_NOOP("QPlatformTheme", "OK"), ""},
        {"QPlatformTheme", QT_TRANSLATE_NOOP("QPlatformTheme", "Cancel"), ""},
        {"QPlatformTheme", QT_TRANSLATE_NOOP("QPlatformTheme", "Close"), ""},
        {"QPlatformTheme", QT_TRANSLATE_NOOP("QPlatformTheme", "&Yes"), ""},
        {"QPlatformTheme", QT_TRANSLATE_NOOP("QPlatformTheme", "&No"), ""},
        {"QPlatformTheme", QT_TRANSLATE_NOOP("QPlatformTheme", "Save"), ""},
        {"QPlatformTheme", QT_TRANSLATE_NOOP("QPlatformTheme", "Open"), ""},
        {"QPlatformTheme", QT_TRANSLATE_NOOP("QPlatformTheme", "Discard"), ""},
        {"QPlatformTheme", QT_TRANSLATE_NOOP("QPlatformTheme", "Apply"), ""},
        {"QPlatformTheme", QT_TRANSLATE_NOOP("QPlatformTheme", "Retry"), ""},
        {"QPlatformTheme", QT_TRANSLATE_NOOP("QPlatformTheme", "Abort"), ""},
        {"QPlatformTheme", QT_TRANSLATE_NOOP("QPlatformTheme", "Ignore"), ""},
        {"QPlatformTheme", QT_TRANSLATE_NOOP("QPlatformTheme", "Help"), ""},
        // The file dialog (Qt's own, where the desktop gives none).
        {"QFileDialog", QT_TRANSLATE_NOOP("QFileDialog", "Look in:"), ""},
        {"QFileDialog", QT_TRANSLATE_NOOP("QFileDialog", "File &name:"), ""},
        {"QFileDialog", QT_TRANSLATE_NOOP("QFileDialog", "Files of type:"), ""},
        {"QFileDialog", QT_TRANSLATE_NOOP("QFileDialog", "&Save"), ""},
        {"QFileDialog", QT_TRANSLATE_NOOP("QFileDialog", "&Open"), ""},
        {"QFileDialog", QT_TRANSLATE_NOOP("QFileDialog", "Save As"), ""},
        {"QFileDialog", QT_TRANSLATE_NOOP("QFileDialog", "Back"), ""},
        {"QFileDialog", QT_TRANSLATE_NOOP("QFileDialog", "Go back"), ""},
        {"QFileDialog", QT_TRANSLATE_NOOP("QFileDialog", "Forward"), ""},
        {"QFileDialog", QT_TRANSLATE_NOOP("QFileDialog", "Go forward"), ""},
        {"QFileDialog", QT_TRANSLATE_NOOP("QFileDialog", "Parent Directory"), ""},
        {"QFileDialog", QT_TRANSLATE_NOOP("QFileDialog", "Go to the parent directory"), ""},
        {"QFileDialog", QT_TRANSLATE_NOOP("QFileDialog", "Create New Folder"), ""},
        {"QFileDialog", QT_TRANSLATE_NOOP("QFileDialog", "Create a New Folder"), ""},
        {"QFileDialog", QT_TRANSLATE_NOOP("QFileDialog", "List View"), ""},
        {"QFileDialog", QT_TRANSLATE_NOOP("QFileDialog", "Change to list view mode"), ""},
        {"QFileDialog", QT_TRANSLATE_NOOP("QFileDialog", "Detail View"), ""},
        {"QFileDialog", QT_TRANSLATE_NOOP("QFileDialog", "Change to detail view mode"), ""},
        {"QFileDialog", QT_TRANSLATE_NOOP("QFileDialog", "Sidebar"), ""},
        {"QFileDialog", QT_TRANSLATE_NOOP("QFileDialog", "List of places and bookmarks"), ""},
        {"QFileDialog", QT_TRANSLATE_NOOP("QFileDialog", "Files"), ""},
        {"QFileDialog", QT_TRANSLATE_NOOP("QFileDialog", "&Rename"), ""},
        {"QFileDialog", QT_TRANSLATE_NOOP("QFileDialog", "&Delete"), ""},
        {"QFileDialog", QT_TRANSLATE_NOOP("QFileDialog", "Show &hidden files"), ""},
        {"QFileDialog", QT_TRANSLATE_NOOP("QFileDialog", "&New Folder"), ""},
        {"QFileDialog", QT_TRANSLATE_NOOP("QFileDialog", "New Folder"), ""},
        {"QFileDialog", QT_TRANSLATE_NOOP("QFileDialog", "Recent Places"), ""},
        {"QFileDialog", QT_TRANSLATE_NOOP("QFileDialog", "All files (*)"), ""},
        {"QFileDialog", QT_TRANSLATE_NOOP("QFileDialog", "%1 already exists.\nDo you want to replace it?"), ""},
        {"QFileDialog", QT_TRANSLATE_NOOP("QFileDialog", "Are you sure you want to delete '%1'?"), ""},
        {"QFileDialog", QT_TRANSLATE_NOOP("QFileDialog", "'%1' is write protected.\nDo you want to delete it anyway?"), ""},
        {"QFileDialog", QT_TRANSLATE_NOOP("QFileDialog", "Could not delete directory."), ""},
        {"QFileDialog", QT_TRANSLATE_NOOP("QFileDialog", "Directory not found."), ""},
        {"QFileDialog", QT_TRANSLATE_NOOP("QFileDialog", "Please verify the correct directory name was given."), ""},
        {"QFileSystemModel", QT_TRANSLATE_NOOP("QFileSystemModel", "Name"), ""},
        {"QFileSystemModel", QT_TRANSLATE_NOOP("QFileSystemModel", "Size"), ""},
        {"QFileSystemModel", kTypeColumn.source, kTypeColumn.comment},
        {"QFileSystemModel", QT_TRANSLATE_NOOP("QFileSystemModel", "Date Modified"), ""},
        {"QFileSystemModel", QT_TRANSLATE_NOOP("QFileSystemModel", "Computer"), ""},
        // The context menus of the text fields and the journal's text.
        {"QLineEdit", QT_TRANSLATE_NOOP("QLineEdit", "&Undo"), ""},
        {"QLineEdit", QT_TRANSLATE_NOOP("QLineEdit", "&Redo"), ""},
        {"QLineEdit", QT_TRANSLATE_NOOP("QLineEdit", "Cu&t"), ""},
        {"QLineEdit", QT_TRANSLATE_NOOP("QLineEdit", "&Copy"), ""},
        {"QLineEdit", QT_TRANSLATE_NOOP("QLineEdit", "&Paste"), ""},
        {"QLineEdit", QT_TRANSLATE_NOOP("QLineEdit", "Delete"), ""},
        {"QLineEdit", QT_TRANSLATE_NOOP("QLineEdit", "Select All"), ""},
        {"QWidgetTextControl", QT_TRANSLATE_NOOP("QWidgetTextControl", "&Undo"), ""},
        {"QWidgetTextControl", QT_TRANSLATE_NOOP("QWidgetTextControl", "&Redo"), ""},
        {"QWidgetTextControl", QT_TRANSLATE_NOOP("QWidgetTextControl", "Cu&t"), ""},
        {"QWidgetTextControl", QT_TRANSLATE_NOOP("QWidgetTextControl", "&Copy"), ""},
        {"QWidgetTextControl", QT_TRANSLATE_NOOP("QWidgetTextControl", "&Paste"), ""},
        {"QWidgetTextControl", QT_TRANSLATE_NOOP("QWidgetTextControl", "Delete"), ""},
        {"QWidgetTextControl", QT_TRANSLATE_NOOP("QWidgetTextControl", "Select All"), ""},
        {"QWidgetTextControl", QT_TRANSLATE_NOOP("QWidgetTextControl", "Copy &Link Location"), ""},
        {"QAbstractSpinBox", QT_TRANSLATE_NOOP("QAbstractSpinBox", "&Select All"), ""},
        {"QAbstractSpinBox", QT_TRANSLATE_NOOP("QAbstractSpinBox", "&Step up"), ""},
        {"QAbstractSpinBox", QT_TRANSLATE_NOOP("QAbstractSpinBox", "Step &down"), ""},
    };
    // The list is static, so the reference stays valid after the return, and later calls give the
    // same object. Its strings are literals, which the entries point to without owning them.
    return texts;
}
