; The installer of fptool for 64-bit Windows, made by scripts/build-windows:
;   makensis -DVERSION=1.0 -DICON=<fptool.ico> -DFILES=<File lines> -DUNFILES=<Delete lines>
;            -DOUTFILE=<setup.exe> installer.nsi
; It installs the portable folder into Program Files, adds a Start-menu entry and an uninstaller,
; and makes the installation settings folder %ProgramData%\fptool: users may read it, only
; administrators and the system may change it. `/S` installs and uninstalls without a question.
Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel admin

!include LogicLib.nsh
!include x64.nsh

Name "fptool ${VERSION}"
OutFile "${OUTFILE}"
Icon "${ICON}"
UninstallIcon "${ICON}"
InstallDir "$PROGRAMFILES64\fptool"
InstallDirRegKey HKLM "Software\fptool" "InstallFolder"
ShowInstDetails show
ShowUninstDetails show
VIProductVersion "${VERSION}.0.0"
VIAddVersionKey /LANG=1071 "ProductName" "fptool"
VIAddVersionKey /LANG=1071 "FileDescription" "fptool ${VERSION}: инсталација"
VIAddVersionKey /LANG=1071 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1071 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=1071 "LegalCopyright" "fptool"

LoadLanguageFile "${NSISDIR}\Contrib\Language files\Macedonian.nlf"

Page directory
Page instfiles
UninstPage uninstConfirm
UninstPage instfiles

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\fptool"
; Owner Administrators; the system and the Administrators change it, Users read it, also what is
; made inside it; nothing inherited from above.
!define SETTINGS_SDDL "O:BAG:BAD:PAI(A;OICI;FA;;;SY)(A;OICI;FA;;;BA)(A;OICI;0x1200a9;;;BU)"

Function .onInit
  SetRegView 64
  SetShellVarContext all
FunctionEnd

Function un.onInit
  SetRegView 64
  SetShellVarContext all
FunctionEnd

Section "fptool"
  SetOutPath "$INSTDIR"
  !include "${FILES}"
  WriteUninstaller "$INSTDIR\uninstall.exe"

  CreateShortCut "$SMPROGRAMS\fptool.lnk" "$INSTDIR\fptool.exe" "--user-folder" "$INSTDIR\fptool.exe" 0

  CreateDirectory "$APPDATA\fptool"
  System::Call 'advapi32::ConvertStringSecurityDescriptorToSecurityDescriptorW(w "${SETTINGS_SDDL}", i 1, *p .r1, p 0) i .r0'
  ${If} $0 != 0
    ; OWNER | DACL | PROTECTED_DACL
    System::Call 'advapi32::SetFileSecurityW(w "$APPDATA\fptool", i 0x80000005, p r1) i .r0'
    System::Call 'kernel32::LocalFree(p r1)'
  ${EndIf}
  ${If} $0 == 0
    DetailPrint "Правата на папката $APPDATA\fptool не се поставени."
  ${EndIf}

  WriteRegStr HKLM "Software\fptool" "InstallFolder" "$INSTDIR"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "fptool"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\fptool.exe"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

Section "Uninstall"
  ; Exactly the files installed: a folder the user chose keeps whatever else is in it.
  !include "${UNFILES}"
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"
  Delete "$SMPROGRAMS\fptool.lnk"
  ; The settings stay when an administrator set some; an empty folder goes.
  RMDir "$APPDATA\fptool"
  DeleteRegKey HKLM "${UNINSTALL_KEY}"
  DeleteRegKey HKLM "Software\fptool"
SectionEnd
