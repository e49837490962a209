// What screen readers see of the catalogue: a tree whose rows are the entries as a person sees
// them, top to bottom, so that a row's number, its selection and its actions all name the
// entry shown in that row.
#pragma once

/// Makes every catalogue tree such a table for Qt's accessibility. Safe to call more than once.
void installAccessibleCatalogue();
