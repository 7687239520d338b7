/*
 * Builds the quit warning from the workbench's recorder and encoder windows: each one that is open
 * and busy adds a paragraph, and the paragraphs are joined with a blank line.
 */
#include "gui/recorder/QuitRisk.h"

#include "encoding/EncodingTexts.h"
#include "gui/Workbench.h"
#include "gui/encoding/frmVBLame.h"
#include "gui/recorder/Aufnahme.h"
#include "recorder/RecorderTexts.h"
#include "recorder/SplitterEngine.h"

#include <QStringList>

#include <algorithm>

QString QuitRisk::describe(Workbench& workbench)
{
    QStringList risks;
    if (auto* recorder = workbench.window<Aufnahme>(Workbench::Window::Recorder);
        recorder && recorder->recording()) {
        const SplitterEngine& engine = recorder->engine();
        // Whole seconds of the running track: words divided by words per second, floored at 1 so a
        // zero rate cannot divide by zero.
        const qint64 perSecond = std::max<qint64>(1, engine.format().wordsPerSecond());
        risks << RecorderTexts::quitLosesRecording(engine.currentTrackWords() / perSecond);
    }
    if (auto* encoder = workbench.window<frmVBLame>(Workbench::Window::Encoder);
        encoder && encoder->encodingState().EncodingRunning) {
        risks << EncodingTexts::quitLosesBatch(encoder->encodingState().EncodingPositionText);
    }
    return risks.join(QStringLiteral("\n\n"));
}
