// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Lets screen readers read the score tables and the gauge, and find the
// program's windows as windows: installs the accessible interfaces of
// StringGrid and Gauge, and the window role for the windows made of a plain
// widget. Call it before the window is
// made, as Qt keeps the interface it first hands out for a widget; calling it
// again does nothing.
void installAccessibleFactory();
