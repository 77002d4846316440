// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

namespace files {

// The user's folders by the XDG base-directory rules: the variable when it
// holds an absolute path (a relative one is ignored), and otherwise the
// folder under the home. The home comes from $HOME, or from the password
// database when $HOME is unset.
QString userConfigFolder(); // $XDG_CONFIG_HOME, ~/.config
QString userCacheFolder();  // $XDG_CACHE_HOME, ~/.cache
QString userDataFolder();   // $XDG_DATA_HOME, ~/.local/share
QString userStateFolder();  // $XDG_STATE_HOME, ~/.local/state

} // namespace files
