; SPDX-License-Identifier: GPL-3.0-or-later
; The Windows installer of Corvane Qt, built with NSIS (makensis) from the
; files of the portable zip:
;   makensis -DVERSION=2.3.11 -DSOURCE=<unpacked zip folder> -DICON=<corvane.ico> -DFILES_LIST=<nsh>
;            -DUNINSTALL_LIST=<nsh> -DOUTFILE=<setup.exe> installer.nsi
; Installs for the current user (no administrator needed) or for all users,
; puts a Start menu shortcut with the icon, opens .dbi presets in the program,
; and brings an uninstaller that removes what it installed and leaves the
; user's settings and presets alone.

Unicode true
SetCompressor /SOLID lzma

!define PRODUCT "Corvane Qt"
!define COMPANY "Corvane"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\CorvaneQt"
!define PRESET_CLASS "Corvane.Preset"

!define MULTIUSER_EXECUTIONLEVEL Highest
!define MULTIUSER_MUI
!define MULTIUSER_INSTALLMODE_COMMANDLINE
!define MULTIUSER_INSTALLMODE_INSTDIR "${PRODUCT}"
!define MULTIUSER_USE_PROGRAMFILES64
!include MultiUser.nsh
!include MUI2.nsh
!include x64.nsh

Name "${PRODUCT} ${VERSION}"
OutFile "${OUTFILE}"
BrandingText "${PRODUCT} ${VERSION}"
VIProductVersion "${VERSION}.0"
VIAddVersionKey "ProductName" "${PRODUCT}"
VIAddVersionKey "CompanyName" "${COMPANY}"
VIAddVersionKey "FileDescription" "${PRODUCT} installer"
VIAddVersionKey "FileVersion" "${VERSION}"
VIAddVersionKey "ProductVersion" "${VERSION}"
VIAddVersionKey "LegalCopyright" "GPL-3.0-or-later"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_FINISHPAGE_RUN "$INSTDIR\corvane.exe"

!insertmacro MUI_PAGE_LICENSE "${SOURCE}\LICENSE.txt"
!insertmacro MULTIUSER_PAGE_INSTALLMODE
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "English"

Function .onInit
    ${IfNot} ${RunningX64}
        MessageBox MB_ICONSTOP "${PRODUCT} needs a 64-bit Windows."
        Abort
    ${EndIf}
    !insertmacro MULTIUSER_INIT
FunctionEnd

Function un.onInit
    !insertmacro MULTIUSER_UNINIT
FunctionEnd

Section "Install"
    SetOutPath "$INSTDIR"
    !include "${FILES_LIST}"
    WriteUninstaller "$INSTDIR\uninstall.exe"

    CreateShortcut "$SMPROGRAMS\${PRODUCT}.lnk" "$INSTDIR\corvane.exe" "" "$INSTDIR\corvane.exe" 0

    ; .dbi presets open in the window (SHCTX: the current user's or all
    ; users' classes, as the install mode says).
    WriteRegStr SHCTX "Software\Classes\.dbi" "" "${PRESET_CLASS}"
    WriteRegStr SHCTX "Software\Classes\${PRESET_CLASS}" "" "${PRODUCT} preset"
    WriteRegStr SHCTX "Software\Classes\${PRESET_CLASS}\DefaultIcon" "" "$INSTDIR\corvane.exe,0"
    WriteRegStr SHCTX "Software\Classes\${PRESET_CLASS}\shell\open\command" "" '"$INSTDIR\corvane.exe" "%1"'

    WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT}"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "Publisher" "${COMPANY}"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\corvane.exe,0"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe" /$MultiUser.InstallMode'
    WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

Section "Uninstall"
    ; Only what was installed: config.json and presets\ beside the program
    ; (a per-user install writes its settings there) stay, and so does the
    ; folder while they are in it.
    !include "${UNINSTALL_LIST}"
    Delete "$INSTDIR\uninstall.exe"
    RMDir "$INSTDIR"

    Delete "$SMPROGRAMS\${PRODUCT}.lnk"
    ReadRegStr $0 SHCTX "Software\Classes\.dbi" ""
    StrCmp $0 "${PRESET_CLASS}" 0 +2
    DeleteRegKey SHCTX "Software\Classes\.dbi"
    DeleteRegKey SHCTX "Software\Classes\${PRESET_CLASS}"
    DeleteRegKey SHCTX "${UNINSTALL_KEY}"
SectionEnd
