#pragma once

#include "core/site/SiteProject.h"

#include <QStringList>
#include <functional>

struct AppState;
struct ResultsTexts;
struct Separators;

// The project files named by paths, in the order given: a folder gives its .KVD files (any case) sorted by
// name, with those of its subfolders when recursive. A path that is neither a file nor a folder is added to
// failures.
QStringList SiteProjectFiles(const QStringList &paths, bool recursive, QList<SiteFailure> *failures);

// The row of a project already opened and estimated in state; yearlyIncentive is the incentive kind the
// estimate was made with.
SiteProject SiteProjectFromState(const AppState &state, const std::array<QString, 10> &customerFields,
                                 const ResultsTexts &texts, bool yearlyIncentive);

// Opens one file as the program does and estimates it: its row, or why it has none.
bool ReadSiteProject(const QString &path, const ResultsTexts &texts, const Separators &seps, SiteProject *project,
                     SiteFailure *failure);

// Called after each file: done of total; returning false stops the read (the result is then marked cancelled).
using SiteProgress = std::function<bool(int done, int total)>;

// Reads every file in turn; the rows keep the files' order.
SiteRead ReadSite(const QStringList &files, const ResultsTexts &texts, const Separators &seps,
                  const SiteProgress &progress = {});
