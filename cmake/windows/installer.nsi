; The installer of fptool for 64-bit Windows, made by scripts/build-windows:
;   makensis -DVERSION=1.0 -DICON=<fptool.ico> -DSHIPPED=<shipped-files.nsh> -DOUTFILE=<setup.exe>
;            [-DSIGN=<command signing the file given as %1>] installer.nsi
; SHIPPED defines FPTOOL_FOR_EACH_FOLDER and FPTOOL_FOR_EACH_FILE, which insert the given macro
; once for each folder and file of the portable folder ("platforms\qwindows.dll", its path here).
;
; It installs the portable folder into Program Files, adds a Start-menu entry and an uninstaller,
; and makes the installation settings folder %ProgramData%\fptool: users may read it, only
; administrators and the system may change it. The installation keeps the list of its files
; (installed-files.txt): an upgrade removes what the new version no longer ships.
;
; Neither the installer nor the uninstaller changes anything while a file of the installation is
; in use (a running fptool, fptool-cli or fptool-admin, or a file another program holds open): it
; asks to close them (retry or cancel); with /S it fails at once. A file that cannot be replaced or
; removed makes it fail, with a non-zero exit code. It speaks the language of the program: that of
; the installing user's setup.ini in %LOCALAPPDATA%\fptool, Macedonian without one.
Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel admin
ManifestDPIAware true

!include LogicLib.nsh
!include FileFunc.nsh
!include x64.nsh
!include "${SHIPPED}"

!define PUBLISHER "The fptool developers"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\fptool"
; The programs are left out of Windows Error Reporting (no report carrying a process's memory):
; a value for each program, for all users, written here and removed by the uninstaller.
!define WER_KEY "Software\Microsoft\Windows\Windows Error Reporting\ExcludedApplications"
!define LIST "installed-files.txt"
; Owner Administrators; the system and the Administrators change it, Users read it, also what is
; made inside it; nothing inherited from above.
!define SETTINGS_SDDL "O:BAG:BAD:PAI(A;OICI;FA;;;SY)(A;OICI;FA;;;BA)(A;OICI;0x1200a9;;;BU)"

Name "fptool ${VERSION}"
OutFile "${OUTFILE}"
Icon "${ICON}"
UninstallIcon "${ICON}"
InstallDir "$PROGRAMFILES64\fptool"
InstallDirRegKey HKLM "Software\fptool" "InstallFolder"
ShowInstDetails show
ShowUninstDetails show
; A file that cannot be written stops the installation (retry or cancel; /S cancels).
AllowSkipFiles off
VIProductVersion "${VERSION}.0.0"
VIAddVersionKey /LANG=1071 "ProductName" "fptool"
VIAddVersionKey /LANG=1071 "FileDescription" "fptool ${VERSION}: инсталација"
VIAddVersionKey /LANG=1071 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1071 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=1071 "CompanyName" "${PUBLISHER}"
VIAddVersionKey /LANG=1071 "LegalCopyright" "${PUBLISHER}"
!ifdef SIGN
  !uninstfinalize '${SIGN}'
!endif

; The first is the language when the program's is not known.
LoadLanguageFile "${NSISDIR}\Contrib\Language files\Macedonian.nlf"
LoadLanguageFile "${NSISDIR}\Contrib\Language files\English.nlf"
LoadLanguageFile "${NSISDIR}\Contrib\Language files\Albanian.nlf"

; $R0 names the file.
LangString InUse ${LANG_MACEDONIAN} "„$R0“ е во употреба. Затворете ги fptool, fptool-cli и fptool-admin, па обидете се повторно."
LangString InUse ${LANG_ENGLISH} "“$R0” is in use. Close fptool, fptool-cli and fptool-admin, then try again."
LangString InUse ${LANG_ALBANIAN} "„$R0“ është në përdorim. Mbyllni fptool, fptool-cli dhe fptool-admin, pastaj provoni përsëri."
LangString NotReplaced ${LANG_MACEDONIAN} "„$R0“ не може да се замени: инсталацијата не е завршена."
LangString NotReplaced ${LANG_ENGLISH} "“$R0” could not be replaced: the installation is not finished."
LangString NotReplaced ${LANG_ALBANIAN} "„$R0“ nuk mund të zëvendësohet: instalimi nuk përfundoi."
LangString NotRemoved ${LANG_MACEDONIAN} "„$R0“ не може да се отстрани: деинсталацијата не е завршена."
LangString NotRemoved ${LANG_ENGLISH} "“$R0” could not be removed: the uninstallation is not finished."
LangString NotRemoved ${LANG_ALBANIAN} "„$R0“ nuk mund të hiqet: çinstalimi nuk përfundoi."
LangString RightsNotSet ${LANG_MACEDONIAN} "Правата на папката $APPDATA\fptool не се поставени."
LangString RightsNotSet ${LANG_ENGLISH} "The rights of the folder $APPDATA\fptool were not set."
LangString RightsNotSet ${LANG_ALBANIAN} "Të drejtat e dosjes $APPDATA\fptool nuk u vendosën."

Page directory
Page instfiles
UninstPage uninstConfirm
UninstPage instfiles


; $R0 set to the file in $INSTDIR when it is there and cannot be opened for writing alone, as
; while a program runs from it or holds it open; nothing changes otherwise.
!macro CHECK_FREE FILE SOURCE
  ${If} $R0 == ""
  ${AndIf} ${FileExists} "$INSTDIR\${FILE}"
    ; GENERIC_WRITE, no sharing, OPEN_EXISTING
    System::Call 'kernel32::CreateFileW(w "$INSTDIR\${FILE}", i 0x40000000, i 0, p 0, i 3, i 0x80, p 0) p .r9'
    ${If} $9 == -1
      StrCpy $R0 "${FILE}"
    ${Else}
      System::Call 'kernel32::CloseHandle(p r9)'
    ${EndIf}
  ${EndIf}
!macroend

; ---- what the installer and the uninstaller share (UN is "" or "un.") ----

!macro SHARED UN

; $LANGUAGE as the program's: the last "Language:" line of the user's setup.ini before its first
; empty line, its up to 20 characters trimmed, "English" or "Shqip" (case counts); else Macedonian.
Function ${UN}UseProgramLanguage
  StrCpy $LANGUAGE ${LANG_MACEDONIAN}
  SetShellVarContext current
  ClearErrors
  FileOpen $0 "$LOCALAPPDATA\fptool\setup.ini" r
  SetShellVarContext all
  ${If} ${Errors}
    Return
  ${EndIf}
  ${Do}
    ClearErrors
    FileRead $0 $1
    ${IfThen} ${Errors} ${|} ${ExitDo} ${|}
    Push $1
    Call ${UN}WithoutLineEnd
    Pop $1
    ${IfThen} $1 == "" ${|} ${ExitDo} ${|}
    StrCpy $2 $1 9
    ${If} $2 S== "Language:"
      StrCpy $2 $1 20 9
      Push $2
      Call ${UN}Trimmed
      Pop $2
      ${If} $2 S== "English"
        StrCpy $LANGUAGE ${LANG_ENGLISH}
      ${ElseIf} $2 S== "Shqip"
        StrCpy $LANGUAGE ${LANG_ALBANIAN}
      ${Else}
        StrCpy $LANGUAGE ${LANG_MACEDONIAN}
      ${EndIf}
    ${EndIf}
  ${Loop}
  FileClose $0
FunctionEnd

; The string on the stack without its trailing CR and LF.
Function ${UN}WithoutLineEnd
  Exch $0
  Push $1
  ${Do}
    StrCpy $1 $0 1 -1
    ${If} $1 == "$\r"
    ${OrIf} $1 == "$\n"
      StrCpy $0 $0 -1
    ${Else}
      ${ExitDo}
    ${EndIf}
  ${Loop}
  Pop $1
  Exch $0
FunctionEnd

; The string on the stack without the blanks and tabs around it.
Function ${UN}Trimmed
  Exch $0
  Push $1
  ${Do}
    StrCpy $1 $0 1
    ${If} $1 == " "
    ${OrIf} $1 == "$\t"
      StrCpy $0 $0 "" 1
    ${Else}
      ${ExitDo}
    ${EndIf}
  ${Loop}
  ${Do}
    StrCpy $1 $0 1 -1
    ${If} $1 == " "
    ${OrIf} $1 == "$\t"
      StrCpy $0 $0 -1
    ${Else}
      ${ExitDo}
    ${EndIf}
  ${Loop}
  Pop $1
  Exch $0
FunctionEnd

; A line of the installation's list on the stack, as a path inside $INSTDIR: without its line end,
; or "" when it is empty, names the list itself or the uninstaller (both written anew), or could
; name anything else (a drive, a path from the root, "..", a wildcard).
Function ${UN}ListedPath
  Exch $0
  Push $1
  Push $2
  Push $0
  Call ${UN}WithoutLineEnd
  Pop $0
  StrCpy $1 $0 1
  ${If} $1 == "\"
  ${OrIf} $1 == "/"
  ${OrIf} $0 == "${LIST}"
  ${OrIf} $0 == "uninstall.exe"
    StrCpy $0 ""
  ${EndIf}
  StrCpy $2 0
  ${Do}
    StrCpy $1 $0 1 $2
    ${IfThen} $1 == "" ${|} ${ExitDo} ${|}
    ${If} $1 == ":"
    ${OrIf} $1 == "*"
    ${OrIf} $1 == "?"
      StrCpy $0 ""
      ${ExitDo}
    ${EndIf}
    StrCpy $1 $0 2 $2
    ${If} $1 == ".."
      StrCpy $0 ""
      ${ExitDo}
    ${EndIf}
    IntOp $2 $2 + 1
  ${Loop}
  Pop $2
  Pop $1
  Exch $0
FunctionEnd

; $R0: the first file of the installation in use, those this version ships and those the
; installation's list names; "" when none is.
Function ${UN}FindInUse
  StrCpy $R0 ""
  !insertmacro FPTOOL_FOR_EACH_FILE CHECK_FREE
  ClearErrors
  FileOpen $R1 "$INSTDIR\${LIST}" r
  ${IfNot} ${Errors}
    ${Do}
      ClearErrors
      FileRead $R1 $R2
      ${IfThen} ${Errors} ${|} ${ExitDo} ${|}
      Push $R2
      Call ${UN}ListedPath
      Pop $R2
      ${If} $R2 != ""
        !insertmacro CHECK_FREE $R2 ""
      ${EndIf}
    ${Loop}
    FileClose $R1
  ${EndIf}
FunctionEnd

; Returns when no file of the installation is in use; else asks to close the programs (retry or
; cancel), and fails on cancel and under /S.
Function ${UN}WaitUntilFree
  again:
    Call ${UN}FindInUse
    StrCmp $R0 "" free
    DetailPrint "$(InUse)"
    MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION "$(InUse)" /SD IDCANCEL IDRETRY again
    Abort "$(InUse)"
  free:
FunctionEnd

!macroend

!insertmacro SHARED ""
!insertmacro SHARED "un."

Function .onInit
  SetRegView 64
  SetShellVarContext all
  Call UseProgramLanguage
FunctionEnd

Function un.onInit
  SetRegView 64
  SetShellVarContext all
  Call un.UseProgramLanguage
FunctionEnd

; Older versions' programs wrote their Error Reporting values for the user who ran them, named by
; the program's path or its file name, under WER_KEY (Wine's wer.dll: under WINE_WER_KEY): those
; of the user who installs or uninstalls go.
!define WINE_WER_KEY "Software\Microsoft\Windows Error Reporting\ExcludedApplications"
!macro REMOVE_USER_WER_VALUES
  !insertmacro REMOVE_USER_WER_VALUES_IN "${WER_KEY}"
  !insertmacro REMOVE_USER_WER_VALUES_IN "${WINE_WER_KEY}"
!macroend
!macro REMOVE_USER_WER_VALUES_IN KEY
  !insertmacro REMOVE_USER_WER_VALUE "${KEY}" fptool.exe
  !insertmacro REMOVE_USER_WER_VALUE "${KEY}" fptool-cli.exe
  !insertmacro REMOVE_USER_WER_VALUE "${KEY}" fptool-admin.exe
  DeleteRegKey /ifempty HKCU "${KEY}"
!macroend
!macro REMOVE_USER_WER_VALUE KEY PROGRAM
  DeleteRegValue HKCU "${KEY}" "${PROGRAM}"
  DeleteRegValue HKCU "${KEY}" "$INSTDIR\${PROGRAM}"
!macroend

!macro CREATE_FOLDER FOLDER
  CreateDirectory "$INSTDIR\${FOLDER}"
!macroend
!macro INSTALL_FILE FILE SOURCE
  File "/oname=${FILE}" "${SOURCE}"
!macroend
!macro LIST_FILE FILE SOURCE
  FileWrite $R1 "${FILE}$\r$\n"
!macroend
; Jumps to `shipped` when $R2 is a file this version ships (Windows names: case does not count).
!macro SKIP_SHIPPED FILE SOURCE
  StrCmp $R2 "${FILE}" shipped
!macroend

; Removes what an older installation's list names and this version does not ship, and the folder
; that held it when that is left empty.
; $R0: the file that could not be removed, or "".
Function RemoveDropped
  StrCpy $R0 ""
  ClearErrors
  FileOpen $R1 "$INSTDIR\${LIST}" r
  IfErrors done
  next:
    ClearErrors
    FileRead $R1 $R2
    IfErrors close
    Push $R2
    Call ListedPath
    Pop $R2
    StrCmp $R2 "" next
    !insertmacro FPTOOL_FOR_EACH_FILE SKIP_SHIPPED
    Delete "$INSTDIR\$R2"
    ${If} ${FileExists} "$INSTDIR\$R2"
      StrCpy $R0 $R2
      Goto close
    ${EndIf}
    DetailPrint "$INSTDIR\$R2"
    ${GetParent} "$INSTDIR\$R2" $R3
    ${If} $R3 != "$INSTDIR"
      RMDir $R3
    ${EndIf}
  shipped:
    Goto next
  close:
    FileClose $R1
  done:
FunctionEnd

Section "fptool"
  Call WaitUntilFree
  Call RemoveDropped
  ${If} $R0 != ""
    Abort "$(NotReplaced)"
  ${EndIf}

  SetOutPath "$INSTDIR"
  !insertmacro FPTOOL_FOR_EACH_FOLDER CREATE_FOLDER
  ClearErrors
  !insertmacro FPTOOL_FOR_EACH_FILE INSTALL_FILE
  ${If} ${Errors}
    StrCpy $R0 "$INSTDIR"
    Abort "$(NotReplaced)"
  ${EndIf}
  ClearErrors
  FileOpen $R1 "$INSTDIR\${LIST}" w
  !insertmacro FPTOOL_FOR_EACH_FILE LIST_FILE
  FileClose $R1
  ${If} ${Errors}
    StrCpy $R0 "$INSTDIR\${LIST}"
    Abort "$(NotReplaced)"
  ${EndIf}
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
    DetailPrint "$(RightsNotSet)"
  ${EndIf}

  WriteRegDWORD HKLM "${WER_KEY}" "fptool.exe" 1
  WriteRegDWORD HKLM "${WER_KEY}" "fptool-cli.exe" 1
  WriteRegDWORD HKLM "${WER_KEY}" "fptool-admin.exe" 1
  !insertmacro REMOVE_USER_WER_VALUES

  ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
  WriteRegStr HKLM "Software\fptool" "InstallFolder" "$INSTDIR"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "fptool"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "EstimatedSize" $0
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\fptool.exe"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

!macro UNINSTALL_FILE FILE SOURCE
  ${If} $R0 == ""
    Delete "$INSTDIR\${FILE}"
    ${IfThen} ${FileExists} "$INSTDIR\${FILE}" ${|} StrCpy $R0 "${FILE}" ${|}
  ${EndIf}
!macroend
!macro UNINSTALL_FOLDER FOLDER
  RMDir "$INSTDIR\${FOLDER}"
!macroend

Section "Uninstall"
  Call un.WaitUntilFree
  ; Exactly the files installed: a folder the user chose keeps whatever else is in it. The entry
  ; in Apps stays until they are gone, so that a failed uninstallation can be run again.
  StrCpy $R0 ""
  !insertmacro FPTOOL_FOR_EACH_FILE UNINSTALL_FILE
  ${If} $R0 != ""
    Abort "$(NotRemoved)"
  ${EndIf}
  !insertmacro FPTOOL_FOR_EACH_FOLDER UNINSTALL_FOLDER
  Delete "$INSTDIR\${LIST}"
  ; Started with _?= the uninstaller runs from here and cannot remove itself: its caller does.
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"
  Delete "$SMPROGRAMS\fptool.lnk"
  ; The settings stay when an administrator set some; an empty folder goes.
  RMDir "$APPDATA\fptool"
  DeleteRegValue HKLM "${WER_KEY}" "fptool.exe"
  DeleteRegValue HKLM "${WER_KEY}" "fptool-cli.exe"
  DeleteRegValue HKLM "${WER_KEY}" "fptool-admin.exe"
  DeleteRegKey /ifempty HKLM "${WER_KEY}"
  !insertmacro REMOVE_USER_WER_VALUES
  DeleteRegKey HKLM "${UNINSTALL_KEY}"
  DeleteRegKey HKLM "Software\fptool"
SectionEnd
