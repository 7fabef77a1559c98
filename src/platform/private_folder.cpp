#include "ownership.h"

#include <cerrno>

PrivateFolderCheck CheckPrivateFolder(const QString& path, Links links)
{
    using Verdict = PrivateFolderCheck::Verdict;
    const FileStatus folder = StatusOf(path, links);
    if (!folder.found())
        return {folder.error == ENOENT ? Verdict::Missing : Verdict::Unreadable, folder.error};
    if (folder.type == FileStatus::Type::Link)
        return {Verdict::Link, 0};
    if (!folder.isFolder())
        return {Verdict::NotAFolder, 0};
    if (!folder.mine)
        return {Verdict::OthersOwnIt, 0};
    if (folder.othersMayWrite)
        return {Verdict::OthersMayWrite, 0};
    return {Verdict::Private, 0};
}
