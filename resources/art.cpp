// SPDX-License-Identifier: GPL-3.0-or-later
// The pictures are built into the program as Qt resources; a static library
// needs one source of its own to carry them.
