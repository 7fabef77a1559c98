#pragma once
// "За fptool": the version, the folders and files the program works with, and the licence, in a
// box over the main window (its "?" button, F1).
#include <QString>

class QMessageBox;
class QWidget;
class InstallationSettings;

struct AboutFacts {
    QString version;
    QString workFolder;        // the folder setup.ini and seq.ini are read from (the current one)
    QString userFolder;        // the per-user working folder; empty when no home folder was found
    QString settingsFile;      // the installation settings (passwords, transfer code)
};

// The facts of this run.
AboutFacts CurrentAboutFacts(const InstallationSettings& settings);
// The box's text, in the application's language.
QString AboutText(const AboutFacts& facts);
// Shows the box (application-modal, deleted once closed) and returns it at once.
QMessageBox* ShowAboutBox(QWidget* parent, const InstallationSettings& settings);
