/*
 * Turns one error code into a short phrase through a single switch, with each phrase looked up in
 * the translation catalogs at the moment of the call. Besides the system's errno values it takes
 * two codes of the program's own, which come from platform/files.h, so one function words both
 * kinds.
 */
#include "system_errors.h"

#include "platform/files.h"

#include <QCoreApplication>

#include <cerrno>

namespace {

// The system's error codes in words: the context of these texts in the catalogs.
struct SystemErrors {
    // Gives the struct a static tr() whose context is "SystemErrors", without making it a QObject.
    // Renaming the struct or this argument would cut the phrases off from their catalog entries.
    Q_DECLARE_TR_FUNCTIONS(SystemErrors)
};

}  // namespace


QString SystemErrorWords(int code)
{
    // Two labels with the same value do not compile, so the program's own codes must differ from
    // the errno values listed here.
    switch (code) {
    case ENOENT: return SystemErrors::tr("нема таква датотека или уред");
    case EACCES: return SystemErrors::tr("нема дозвола");
    case EPERM: return SystemErrors::tr("операцијата не е дозволена");
    case EBUSY: return SystemErrors::tr("уредот е зафатен");
    case kFileInUse: return SystemErrors::tr("датотеката е отворена во друга програма: затворете ја таму");
    case kReplacementKeptBeside:
        return SystemErrors::tr("старата датотека можеби веќе ја нема, а новата е цела покрај неа, со наставката "
                                ".new: преименувајте ја во името на старата");
    case EIO: return SystemErrors::tr("грешка при читање или запишување на уредот");
    case ENXIO: return SystemErrors::tr("нема таков уред или адреса");
    case ENODEV: return SystemErrors::tr("нема таков уред");
    case ENOTTY: return SystemErrors::tr("уредот не е сериска порта");
    case ENOSPC: return SystemErrors::tr("нема место на дискот");
#ifdef EDQUOT  // Windows has no disk quota code of its own
    // EDQUOT is a macro where it exists, so the guard keeps the switch compiling without it.
    case EDQUOT: return SystemErrors::tr("квотата на дискот е исполнета");
#endif
    case EROFS: return SystemErrors::tr("дискот е само за читање");
    case ETIMEDOUT: return SystemErrors::tr("истече времето за чекање");
    case EAGAIN: return SystemErrors::tr("уредот привремено не е достапен");
    case EEXIST: return SystemErrors::tr("веќе постои");
    case EISDIR: return SystemErrors::tr("тоа е папка");
    case ENOTDIR: return SystemErrors::tr("дел од патеката не е папка");
    case ELOOP: return SystemErrors::tr("премногу симболички врски");
    case ENAMETOOLONG: return SystemErrors::tr("името е предолго");
    case EMFILE:
    case ENFILE: return SystemErrors::tr("отворени се премногу датотеки");
    case ENOMEM: return SystemErrors::tr("нема доволно меморија");
    case EINVAL: return SystemErrors::tr("неважечка вредност");
    case EINTR: return SystemErrors::tr("прекинато");
    case EBADMSG: return SystemErrors::tr("оштетена порака");
    case EPROTO: return SystemErrors::tr("грешка во протоколот");
    case ECONNREFUSED: return SystemErrors::tr("врската е одбиена");
    case ECONNRESET: return SystemErrors::tr("другата страна ја прекина врската");
    case ENETUNREACH: return SystemErrors::tr("мрежата не е достапна");
    case EHOSTUNREACH: return SystemErrors::tr("серверот не е достапен");
    case ENOBUFS: return SystemErrors::tr("нема доволно мрежни ресурси");
    // The number is put in after translation, so one catalog entry serves all unlisted codes: 9999
    // ends in "системска грешка 9999".
    default: return SystemErrors::tr("системска грешка %1").arg(code);
    }
}
