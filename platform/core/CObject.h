#pragma once
#include "platform/core/CArchive.h"

// The serializable base of the record objects.
class CObject {
 public:
  virtual ~CObject() = default;
  virtual void Serialize(CArchive& ar) = 0;
};
