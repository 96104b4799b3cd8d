#pragma once
// The recent-file list: the most recent file first, at most m_nSize entries,
// kept in the settings as section "Recent File List", values "File1", "File2"...
#include <string>
#include <vector>

class QSettings;

class CRecentFileList {
 public:
  // Entries are named entryPrefix followed by 1, 2, ...
  CRecentFileList(const std::string& section, const std::string& entryPrefix, int size);

  // Puts path first; an entry already in the list moves up instead of repeating.
  void Add(const std::string& path);
  void Remove(int index);
  int GetSize() const { return m_nSize; }
  int GetCount() const { return static_cast<int>(m_arrNames.size()); }
  const std::string& operator[](int index) const {
    return m_arrNames.at(static_cast<std::size_t>(index));
  }

  void ReadList(QSettings& settings);
  // Replaces the section with the entries in use.
  void WriteList(QSettings& settings) const;

  // "File1" for index 0.
  std::string EntryName(int index) const;
  const std::string& SectionName() const { return m_strSectionName; }

 private:
  std::string m_strSectionName;
  std::string m_strEntryPrefix;
  int m_nSize;
  std::vector<std::string> m_arrNames;
};
