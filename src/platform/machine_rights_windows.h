#pragma once
// The machine's rights (machine_rights.h) as a security descriptor, and the rule over one: plain
// functions over descriptors in memory, so that the rule can be tried without files (Wine keeps no
// rights of files). Windows only.
#include "machine_rights.h"

#include <QString>

#include <windows.h>

// The descriptor the installer gives the settings folder (inheritable, for what is made inside it)
// or the settings file: owner and group the Administrators; a protected DACL with full control for
// SYSTEM and the Administrators and, unless `usersRead` is false, reading for Users.
class MachineSecurity {
public:
    explicit MachineSecurity(bool folder, bool usersRead = true);
    MachineSecurity(const MachineSecurity&) = delete;
    MachineSecurity& operator=(const MachineSecurity&) = delete;
    bool ok() const { return m_ok; }
    PSECURITY_DESCRIPTOR descriptor() { return m_ok ? &m_descriptor : nullptr; }
    SECURITY_ATTRIBUTES* attributes() { return m_ok ? &m_attributes : nullptr; }

private:
    alignas(8) unsigned char m_administrators[SECURITY_MAX_SID_SIZE] = {};
    alignas(8) unsigned char m_system[SECURITY_MAX_SID_SIZE] = {};
    alignas(8) unsigned char m_users[SECURITY_MAX_SID_SIZE] = {};
    alignas(8) unsigned char m_acl[256] = {};
    SECURITY_DESCRIPTOR m_descriptor {};
    SECURITY_ATTRIBUTES m_attributes {};
    bool m_ok = false;
};

// Whether a descriptor (with its owner, control and DACL) holds the machine's rights: Given, or the
// first thing wrong, in the order of the verdicts (owner, protection, changing, reading). An entry
// that cannot be read, a missing DACL (everybody may do everything) and an entry of a kind other
// than allowing or denying count as others changing it.
MachineRightsCheck::Verdict JudgeMachineDescriptor(PSECURITY_DESCRIPTOR descriptor);

// The descriptor's owner, group and DACL as SDDL text (ConvertSecurityDescriptorToStringSecurityDescriptorW);
// empty when it cannot be converted.
QString DescriptorText(PSECURITY_DESCRIPTOR descriptor);
