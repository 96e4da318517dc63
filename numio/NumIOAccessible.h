#pragma once
// What screen readers see of a TNumIO2: a spin box named by its left caption (unless given an
// accessible name), whose value is the text it shows and whose range is RangeLow..RangeHigh.

// Lets Qt's accessibility ask for the control's interface; safe to call more than once.
void InstallNumIOAccessibility();
