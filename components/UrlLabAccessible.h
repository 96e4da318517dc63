#pragma once
// What screen readers see of a TUrlLab: a link named by its caption, whose value is its
// address, with a press action that opens it as a click does.

// Lets Qt's accessibility ask for the label's interface; safe to call more than once.
void InstallUrlLabAccessibility();
