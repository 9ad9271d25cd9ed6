#pragma once

#include "engine/Prelude.h"

#include <filesystem>

/// The key-value store in the data folder. A getter answers its fallback for an absent key or one of another
/// type. Changes reach the disk with Save, at a pause and at shutdown. Main thread only.
namespace Engine::Preferences {

/// A damaged file is logged and put aside as "<name>.damaged", and the store starts empty.
void Open(std::filesystem::path file);
/// Throws IoError.
void Save();

bool HasKey(std::string_view key);
void DeleteKey(std::string_view key);

int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);
std::string GetString(std::string_view key, std::string fallback = "");
void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string value);

} // namespace Engine::Preferences
