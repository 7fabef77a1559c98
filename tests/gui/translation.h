#pragma once
// The program's compiled translation of a language ("en", "sq"), installed for as long as the object
// lives: the windows made or retranslated meanwhile speak that language. A build without the
// compiled translations loads nothing (loaded() false), and the tests of that language are skipped.
#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QTranslator>

class Translation {
public:
    explicit Translation(const QString& language)
    {
        const QString file = QStringLiteral("fptool_%1.qm").arg(language);
        QStringList candidates{QStringLiteral(":/i18n/") + file, QStringLiteral(":/translations/") + file};
        QDirIterator built(QStringLiteral(FPTOOL_BUILD_DIR), {file}, QDir::Files, QDirIterator::Subdirectories);
        while (built.hasNext())
            candidates << built.next();
        for (const QString& candidate : candidates) {
            if (m_translator.load(candidate)) {
                m_loaded = QCoreApplication::installTranslator(&m_translator);
                break;
            }
        }
    }
    ~Translation()
    {
        if (m_loaded)
            QCoreApplication::removeTranslator(&m_translator);
    }
    Translation(const Translation&) = delete;
    Translation& operator=(const Translation&) = delete;

    bool loaded() const { return m_loaded; }

private:
    QTranslator m_translator;
    bool m_loaded = false;
};

// Skips the rest of a test row when the language's translation is not built.
#define REQUIRE_TRANSLATION(translation, language)                                                            \
    do {                                                                                                       \
        if (!(translation).loaded())                                                                           \
            QSKIP(qPrintable(QStringLiteral("no compiled translation fptool_%1.qm in this build").arg(language))); \
    } while (false)
