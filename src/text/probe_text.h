#pragma once
// What the user reads about the probe for the port and speed a device answers on.
#include "device/probe.h"

#include <QList>
#include <QString>

// No port answered the status query of the probe: `asked` of `listed` ports were asked (fewer after a
// cancel), at every speed of the device family (`everySpeed`; not a raw network line alone, which has
// none), and what to do; "no port at all" when there was none to ask.
QString NoPortAnsweredText(int asked, int listed, bool everySpeed = true);

// What came of the probe on one port: "одговори на 19200 бауди", or "не одговори (нема одговор)"
// (FailureShortText), "не одговори на ниту една од 8 брзини (нема одговор)" after several speeds.
QString ProbeOutcomeText(const ProbeResult& result);

// Each port asked and what came of it, a line each: "ttyUSB0: не одговори (нема таква порта)".
QString ProbeListText(const QList<ProbeResult>& results);

// What a probe found: "Уредот одговори на портот ttyUSB0 на 9600 бауди." (a line without a speed:
// without the speed).
QString ProbeFoundText(const ProbeResult& found);
