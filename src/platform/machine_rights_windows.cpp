/*
 * Builds the machine's rights as a security descriptor and judges existing folders and files
 * against them. The checks work on an open handle: its kind is settled first, then its owner and
 * DACL go to JudgeMachineDescriptor. The functions that make something build a MachineSecurity,
 * stop if it is not ok, and pass its attributes to the creating call, so that the rights are there
 * from the start.
 */
#include "machine_rights_windows.h"

#include "windows_detail.h"

#include <aclapi.h>
#include <cerrno>
#include <sddl.h>

namespace {

// What the Users group may do in the folder and with the file: read, list, pass through.
constexpr ACCESS_MASK kUsersRights = FILE_GENERIC_READ | FILE_GENERIC_EXECUTE;

// The validity test comes first because a descriptor without an owner yields a null SID, which
// then counts as not the machine's.
bool isMachine(PSID sid)
{
    return sid && ::IsValidSid(sid) &&
           (::IsWellKnownSid(sid, WinBuiltinAdministratorsSid) || ::IsWellKnownSid(sid, WinLocalSystemSid));
}

// The machine's own users, who read the installation settings by design.
bool isMachineUser(PSID sid)
{
    for (const WELL_KNOWN_SID_TYPE type : {WinBuiltinUsersSid, WinAuthenticatedUserSid, WinInteractiveSid}) {
        if (::IsWellKnownSid(sid, type))
            return true;
    }
    return false;
}

// `buffer` must hold SECURITY_MAX_SID_SIZE bytes: CreateWellKnownSid reads its capacity from
// `size` and writes the length used back there.
bool wellKnown(WELL_KNOWN_SID_TYPE type, unsigned char* buffer)
{
    DWORD size = SECURITY_MAX_SID_SIZE;
    return ::CreateWellKnownSid(type, nullptr, buffer, &size);
}

// The handle needs READ_CONTROL for the owner and DACL. Judging the handle rather than a path
// means that kind and rights are those of the same object, even if the name is given to another
// meanwhile.
MachineRightsCheck judgeHandle(HANDLE handle, bool folder)
{
    using Verdict = MachineRightsCheck::Verdict;
    const FileStatus status = StatusOfHandle(handle);
    if (!status.found())
        return {Verdict::Unreadable, status.error};
    if (status.type == FileStatus::Type::Link)
        return {Verdict::Link, 0};
    if (status.type != (folder ? FileStatus::Type::Folder : FileStatus::Type::Regular))
        return {Verdict::NotAFolder, 0};
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    // GetSecurityInfo allocates the descriptor, to be released with LocalFree; the separate owner
    // and DACL pointers are not asked for, since the judge takes them from the descriptor.
    const DWORD rc = ::GetSecurityInfo(handle, SE_FILE_OBJECT, OWNER_SECURITY_INFORMATION | DACL_SECURITY_INFORMATION,
                                       nullptr, nullptr, nullptr, nullptr, &descriptor);
    if (rc != ERROR_SUCCESS)
        return {Verdict::Unreadable, ErrnoFromWindows(rc)};
    const Verdict verdict = JudgeMachineDescriptor(descriptor);
    ::LocalFree(descriptor);
    return {verdict, 0};
}

}  // namespace

// The descriptor stores pointers to the SID and ACL arrays of this same object, which is why the
// class cannot be copied and must outlive every use of attributes().
MachineSecurity::MachineSecurity(bool folder, bool usersRead)
{
    PACL acl = reinterpret_cast<PACL>(m_acl);
    const DWORD inherit = folder ? (OBJECT_INHERIT_ACE | CONTAINER_INHERIT_ACE) : 0;
    // The order matters: the SIDs must exist before the entries that copy them, and the ACL before
    // the descriptor that points to it. The first failure ends the chain with m_ok false. Three
    // entries take 8 + 20 + 24 + 24 = 76 of the 256 bytes.
    m_ok = wellKnown(WinBuiltinAdministratorsSid, m_administrators) && wellKnown(WinLocalSystemSid, m_system) &&
           wellKnown(WinBuiltinUsersSid, m_users) && ::InitializeAcl(acl, sizeof m_acl, ACL_REVISION) &&
           ::AddAccessAllowedAceEx(acl, ACL_REVISION, inherit, FILE_ALL_ACCESS, m_system) &&
           ::AddAccessAllowedAceEx(acl, ACL_REVISION, inherit, FILE_ALL_ACCESS, m_administrators) &&
           (!usersRead || ::AddAccessAllowedAceEx(acl, ACL_REVISION, inherit, kUsersRights, m_users)) &&
           ::InitializeSecurityDescriptor(&m_descriptor, SECURITY_DESCRIPTOR_REVISION) &&
           ::SetSecurityDescriptorOwner(&m_descriptor, m_administrators, FALSE) &&
           ::SetSecurityDescriptorGroup(&m_descriptor, m_administrators, FALSE) &&
           ::SetSecurityDescriptorDacl(&m_descriptor, TRUE, acl, FALSE) &&
           ::SetSecurityDescriptorControl(&m_descriptor, SE_DACL_PROTECTED | SE_DACL_AUTO_INHERITED,
                                          SE_DACL_PROTECTED | SE_DACL_AUTO_INHERITED);
    m_attributes.nLength = sizeof m_attributes;
    m_attributes.lpSecurityDescriptor = &m_descriptor;
    m_attributes.bInheritHandle = FALSE;
}

MachineRightsCheck::Verdict JudgeMachineDescriptor(PSECURITY_DESCRIPTOR descriptor)
{
    using Verdict = MachineRightsCheck::Verdict;
    if (!descriptor || !::IsValidSecurityDescriptor(descriptor))
        return Verdict::Unreadable;
    PSID owner = nullptr;
    BOOL defaulted = FALSE;
    if (!::GetSecurityDescriptorOwner(descriptor, &owner, &defaulted) || !isMachine(owner))
        return Verdict::NotTheMachines;
    SECURITY_DESCRIPTOR_CONTROL control = 0;
    DWORD revision = 0;
    if (!::GetSecurityDescriptorControl(descriptor, &control, &revision) || !(control & SE_DACL_PROTECTED))
        return Verdict::NotProtected;
    BOOL present = FALSE;
    PACL dacl = nullptr;
    if (!::GetSecurityDescriptorDacl(descriptor, &present, &dacl, &defaulted) || !present || !dacl)
        return Verdict::OthersMayChange;
    // The generic bits count too, since an entry meant for inheritance may still carry them
    // unmapped.
    constexpr ACCESS_MASK kReadRights = FILE_READ_DATA | GENERIC_READ | GENERIC_ALL;
    Verdict verdict = Verdict::Given;
    // Every entry, also those only inherited by what is made in a folder: they are its files' rights.
    for (DWORD i = 0; i < dacl->AceCount; ++i) {
        void* ace = nullptr;
        if (!::GetAce(dacl, i, &ace))
            return Verdict::OthersMayChange;
        const auto* header = static_cast<ACE_HEADER*>(ace);
        // A denying entry only takes rights away, so it cannot give anyone too much.
        if (header->AceType == ACCESS_DENIED_ACE_TYPE)
            continue;
        if (header->AceType != ACCESS_ALLOWED_ACE_TYPE)
            return Verdict::OthersMayChange;
        const auto* allowed = static_cast<ACCESS_ALLOWED_ACE*>(ace);
        const PSID trustee = PSID(const_cast<DWORD*>(&allowed->SidStart));
        // Creator Owner is a placeholder that inheritance replaces with the owner of the new
        // object, not a trustee who gains rights here.
        if (isMachine(trustee) || ::IsWellKnownSid(trustee, WinCreatorOwnerSid))
            continue;
        if (allowed->Mask & kWriteRights)
            return Verdict::OthersMayChange;
        // Remembered rather than returned, because a later entry may be worse: Everyone reading in
        // entry 0 and Users writing in entry 1 must give OthersMayChange.
        if ((allowed->Mask & kReadRights) && !isMachineUser(trustee))
            verdict = Verdict::StrangersMayRead;
    }
    return verdict;
}

QString DescriptorText(PSECURITY_DESCRIPTOR descriptor)
{
    LPWSTR text = nullptr;
    if (!descriptor ||
        !::ConvertSecurityDescriptorToStringSecurityDescriptorW(
            descriptor, SDDL_REVISION_1, OWNER_SECURITY_INFORMATION | GROUP_SECURITY_INFORMATION | DACL_SECURITY_INFORMATION,
            &text, nullptr))
        return {};
    // Copied before LocalFree releases the text that the conversion allocated.
    const QString sddl = QString::fromWCharArray(text);
    ::LocalFree(text);
    return sddl;
}

MachineRightsCheck CheckMachineFolder(const QString& path)
{
    // Backup semantics are required to open a folder at all; the reparse flag opens a link itself,
    // so that judgeHandle can report Link instead of judging its target.
    UniqueHandle handle(::CreateFileW(WidePath(path).c_str(), READ_CONTROL | FILE_READ_ATTRIBUTES,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                                      FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OPEN_REPARSE_POINT, nullptr));
    if (handle.get() == INVALID_HANDLE_VALUE) {
        const int error = LastErrno();
        return {error == ENOENT ? MachineRightsCheck::Verdict::Missing : MachineRightsCheck::Verdict::Unreadable, error};
    }
    return judgeHandle(handle.get(), true);
}

MachineRightsCheck CheckMachineFile(const RegularFile& file)
{
    if (!file.isOpen())
        return {file.opening().outcome == FileRead::Outcome::Missing ? MachineRightsCheck::Verdict::Missing
                                                                     : MachineRightsCheck::Verdict::Unreadable,
                file.opening().error};
    return judgeHandle(reinterpret_cast<HANDLE>(file.handle()), false);
}

int MakeMachineFolder(const QString& path)
{
    MachineSecurity security(true);
    // Without this test attributes() would be null, and CreateDirectoryW would then quietly make
    // the folder with default, inherited rights.
    if (!security.ok())
        return EINVAL;
    if (::CreateDirectoryW(WidePath(path).c_str(), security.attributes()))
        return 0;
    // Read before StatusOf, whose own system calls may replace the last error.
    const int error = LastErrno();
    // A file or a link of that name also gives EEXIST; neither is a folder here, so the error is
    // returned.
    return error == EEXIST && StatusOf(path, Links::DoNotFollow).isFolder() ? 0 : error;
}

NewFile WriteNewAdministratorsFile(const QString& path, const QByteArray& content)
{
    // The second false leaves out the entry for Users, so only SYSTEM and the Administrators get
    // access.
    MachineSecurity security(false, false);
    if (!security.ok())
        return NewFile{NewFile::Outcome::NotCreated, EINVAL};
    return WriteNewFileWithSecurity(path, content, security.attributes());
}

Replacement ReplaceWithMachineFile(const QString& path, const QByteArray& content)
{
    MachineSecurity security(false);
    if (!security.ok())
        return Replacement{Replacement::Outcome::NotCreated, EINVAL, QString()};
    return ReplaceBesideWithSecurity(path, content, security.attributes());
}
