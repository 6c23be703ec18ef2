#pragma once

#include "cli/clioptions.h"
#include "geotag/geotagger.h"
#include "geotag/matchedphotos.h"
#include "geotag/timedoubts.h"

#include <cstdio>

// The run at a command line: questions answered by policy or at a prompt, a line per file on
// the output, a progress bar on the error stream when that is a terminal.
class CliFeedback : public GeotagFeedback {
public:
    CliFeedback(AnswerPolicy overwrite, AnswerPolicy writeProtected, bool quiet,
                std::FILE *in = stdin, std::FILE *out = stdout, std::FILE *err = stderr);
    ~CliFeedback() override;

    Answer ask(RunQuestion question, const QString &text) override;
    // With the positions, when known.
    Answer askOverwrite(const QString &text, const PositionChange *change) override;
    void showProgress(const QString &fileName, int k, int total) override;
    void setBusyCursor(bool) override { }
    void fileDone(const GeotagFileResult &result) override;
    bool stopRequested() override;
    void runEnded(const QString &reason) override;

    // Takes the progress bar off the terminal line.
    void clearProgress();

    // The photos ExifTool could not write, by name.
    const QStringList &notWritten() const { return m_notWritten; }
    // The run ended before every photo was reached.
    bool endedEarly() const { return m_endedEarly; }
    // How many files the run has dealt with, whatever became of them.
    int reached() const { return m_reached; }
    // The photos placed on the track so far.
    const MatchedPhotos &matched() const { return m_matched; }
    // The camera times of the photos decided, for telling whether they meet the track.
    const TimeSpan &photoTimes() const { return m_photoTimes; }
    void photoDecided(int row, const SurveyedPhoto &photo, const PhotoPlan &plan) override;

private:
    void printError(const QString &text);

    const AnswerPolicy m_overwrite;
    const AnswerPolicy m_writeProtected;
    const bool m_quiet;
    std::FILE *const m_in;
    std::FILE *const m_out;
    std::FILE *const m_err;
    const bool m_showProgress;
    bool m_progressShown = false;
    QStringList m_notWritten;
    bool m_endedEarly = false;
    int m_reached = 0;
    MatchedPhotos m_matched;
    TimeSpan m_photoTimes;
};

// An option's answer policy; without the option, ask when input comes from a terminal.
AnswerPolicy effectivePolicy(const std::optional<AnswerPolicy> &option, bool inputIsTerminal);
