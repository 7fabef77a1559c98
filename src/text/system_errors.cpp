#include "system_errors.h"

#include <cerrno>

QString SystemErrorWords(int code)
{
    switch (code) {
    case ENOENT: return QStringLiteral("нема таква датотека или уред");
    case EACCES: return QStringLiteral("нема дозвола");
    case EPERM: return QStringLiteral("операцијата не е дозволена");
    case EBUSY: return QStringLiteral("уредот е зафатен");
    case EIO: return QStringLiteral("грешка при читање или запишување на уредот");
    case ENXIO: return QStringLiteral("нема таков уред или адреса");
    case ENODEV: return QStringLiteral("нема таков уред");
    case ENOTTY: return QStringLiteral("уредот не е сериска порта");
    case ENOSPC: return QStringLiteral("нема место на дискот");
#ifdef EDQUOT  // Windows has no disk quota code of its own
    case EDQUOT: return QStringLiteral("квотата на дискот е исполнета");
#endif
    case EROFS: return QStringLiteral("дискот е само за читање");
    case ETIMEDOUT: return QStringLiteral("истече времето за чекање");
    case EAGAIN: return QStringLiteral("уредот привремено не е достапен");
    case EEXIST: return QStringLiteral("веќе постои");
    case EISDIR: return QStringLiteral("тоа е папка");
    case ENOTDIR: return QStringLiteral("дел од патеката не е папка");
    case ELOOP: return QStringLiteral("премногу симболички врски");
    case ENAMETOOLONG: return QStringLiteral("името е предолго");
    case EMFILE:
    case ENFILE: return QStringLiteral("отворени се премногу датотеки");
    case ENOMEM: return QStringLiteral("нема доволно меморија");
    case EINVAL: return QStringLiteral("неважечка вредност");
    case EINTR: return QStringLiteral("прекинато");
    case EBADMSG: return QStringLiteral("оштетена порака");
    case EPROTO: return QStringLiteral("грешка во протоколот");
    case ECONNREFUSED: return QStringLiteral("врската е одбиена");
    case ECONNRESET: return QStringLiteral("другата страна ја прекина врската");
    case ENETUNREACH: return QStringLiteral("мрежата не е достапна");
    case EHOSTUNREACH: return QStringLiteral("серверот не е достапен");
    case ENOBUFS: return QStringLiteral("нема доволно мрежни ресурси");
    default: return QStringLiteral("системска грешка %1").arg(code);
    }
}
