#include "device_link.h"

#include "device/sequence.h"
#include "installation_settings.h"
#include "port_memory.h"

#include <QDir>

Link DeviceLink(const LineAddress& port, const InstallationSettings& settings, const QString& workFolder)
{
    Link link;
    link.address = port;
    link.sequenceFile = workFolder.isEmpty() ? QString::fromLatin1(kSequenceFile)
                                             : QDir(workFolder).filePath(QString::fromLatin1(kSequenceFile));
    if (const QString state = UserStateFolder(); !state.isEmpty())
        link.sentRecordFile = state + QStringLiteral("/sent-numbers");
    link.minimumAnswerMs = settings.read().usableMinimumAnswerMs();
    return link;
}
