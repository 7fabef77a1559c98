#include "about_box.h"

#include "dialogs.h"
#include "settings/installation_settings.h"
#include "settings/user_folder.h"

#include <QCoreApplication>
#include <QDir>
#include <QMessageBox>

namespace {

// The box's words, in their own translation context.
class AboutBox {
    Q_DECLARE_TR_FUNCTIONS(AboutBox)
};

}  // namespace

AboutFacts CurrentAboutFacts(const InstallationSettings& settings)
{
    return {QStringLiteral(FPTOOL_VERSION), QDir::toNativeSeparators(QDir::currentPath()),
            QDir::toNativeSeparators(UserWorkFolder()), QDir::toNativeSeparators(settings.filePath())};
}

QString AboutText(const AboutFacts& facts)
{
    const QString userFolder = facts.userFolder.isEmpty() ? AboutBox::tr("(не се најде домашна папка)") : facts.userFolder;
    return AboutBox::tr("fptool %1: тестирање и ракување со фискален уред преку сериска порта.\n"
              "\n"
              "Работна папка (setup.ini, seq.ini): %2\n"
              "Лична папка на корисникот: %3\n"
              "Поставки на инсталацијата: %4\n"
              "\n"
              "© 2026 развивачите на fptool. Сите права задржани. Qt 6, libxlsxwriter и libsodium се "
              "користат под нивните лиценци.")
        .arg(facts.version, facts.workFolder, userFolder, facts.settingsFile);
}

QMessageBox* ShowAboutBox(QWidget* parent, const InstallationSettings& settings)
{
    QMessageBox* box = NewMessageBox(QMessageBox::Information, AboutBox::tr("За fptool"),
                                     AboutText(CurrentAboutFacts(settings)), parent);
    box->setObjectName(QStringLiteral("aboutBox"));
    box->setTextInteractionFlags(Qt::TextSelectableByMouse);
    box->show();
    return box;
}
