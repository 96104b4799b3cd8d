/*
 * Keeps a list of distinct file names, newest first, and moves it to and from one settings group.
 * Add and Remove change only the list in memory; ReadList replaces it from the settings and
 * WriteList stores it. Both name their values through EntryName, so they agree on the keys.
 */
#include "platform/qt/RecentFileList.h"

#include <QSettings>
#include <algorithm>

#include "platform/qt/QtText.h"

CRecentFileList::CRecentFileList(const std::string& section, const std::string& entryPrefix,
                                 int size)
    : m_strSectionName(section), m_strEntryPrefix(entryPrefix), m_nSize(std::max(size, 0)) {}

void CRecentFileList::Add(const std::string& path) {
  if (path.empty() || m_nSize == 0) return;
  // The old occurrence goes before the insert, so no name stands twice: adding c to a, b, c gives
  // c, a, b.
  m_arrNames.erase(std::remove(m_arrNames.begin(), m_arrNames.end(), path), m_arrNames.end());
  m_arrNames.insert(m_arrNames.begin(), path);
  if (static_cast<int>(m_arrNames.size()) > m_nSize)
    m_arrNames.resize(static_cast<std::size_t>(m_nSize));
}

void CRecentFileList::Remove(int index) {
  if (index < 0 || index >= GetCount()) return;
  m_arrNames.erase(m_arrNames.begin() + index);
}

std::string CRecentFileList::EntryName(int index) const {
  return m_strEntryPrefix + std::to_string(index + 1);
}

void CRecentFileList::ReadList(QSettings& settings) {
  m_arrNames.clear();
  settings.beginGroup(QStringFromUtf8(m_strSectionName));
  for (int i = 0; i < m_nSize; ++i) {
    std::string name = FileNameFromSetting(settings.value(QStringFromUtf8(EntryName(i))));
    // An emptied entry (the first start writes one) is a gap, not a file.
    if (!name.empty() && std::find(m_arrNames.begin(), m_arrNames.end(), name) == m_arrNames.end())
      m_arrNames.push_back(name);
  }
  settings.endGroup();
}

void CRecentFileList::WriteList(QSettings& settings) const {
  // Removed as a whole first, or a fourth entry of a longer list would survive when only three are
  // written.
  settings.remove(QStringFromUtf8(m_strSectionName));
  settings.beginGroup(QStringFromUtf8(m_strSectionName));
  for (int i = 0; i < GetCount(); ++i)
    settings.setValue(QStringFromUtf8(EntryName(i)),
                      SettingFromFileName(m_arrNames[static_cast<std::size_t>(i)]));
  settings.endGroup();
}
