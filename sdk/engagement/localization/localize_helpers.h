#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "sdk/engagement/localization/data_store.h"

namespace quorbit::OrteliaGames::Localization {

// A source of texts in one language at a time.
class ILocalizeHelper {
 public:
  virtual ~ILocalizeHelper() = default;

  // Empty until the first change.
  virtual const std::string& ActiveLanguage() const = 0;
  // Takes up the language last used, or else the phone's.
  virtual void InitializeDefault() = 0;
  // A language that is not active means the default one. If it cannot be loaded, the old one stays.
  virtual void Change(const std::string& activeLanguage) = 0;
  virtual void ChangeBySystemLanguage(const std::string& systemLanguage) = 0;

  virtual std::optional<std::string> TryGet(const std::string& key) const = 0;
  std::string Get(const std::string& key, const std::string& fallback) const { return TryGet(key).value_or(fallback); }
  // With one to three arguments. A text whose placeholders do not fit them is logged, and the fallback used instead.
  virtual std::string GetFormatted(const std::string& key, const std::vector<std::string>& arguments,
                                   const std::string& fallback) const = 0;
};

class ILocalizeService : public virtual ILocalizeHelper {
 public:
  virtual void InvokeLanguageChangeWhenReady() = 0;
};

// Follows Lingova's language for as long as it exists.
class BaseLocalizeHelper : public Object, public virtual ILocalizeHelper {
 public:
  BaseLocalizeHelper();

  const std::string& ActiveLanguage() const override { return activeLanguage; }
  void InitializeDefault() override;
  void Change(const std::string& newLanguage) override;
  void ChangeBySystemLanguage(const std::string& systemLanguage) override { Change(systemLanguage); }
  std::string GetFormatted(const std::string& key, const std::vector<std::string>& arguments,
                           const std::string& fallback) const override;

  // While it is loading, a change is dropped.
  bool IsBusy() const { return busy; }

 protected:
  // Throws, having changed nothing, when the language cannot be had.
  virtual void LoadData(const std::string& /*targetLanguageCode*/) {}
  virtual void PrepareForFormatting(std::string& /*text*/, int /*degree*/) const {}

 private:
  std::string activeLanguage;
  bool busy = false;
};

// Reads a data store. A text that the language lacks is the default language's.
class BasicLocalizeHelper : public BaseLocalizeHelper {
 public:
  explicit BasicLocalizeHelper(Handle<BaseDataStore> dataStore) : DataStore(dataStore) {}

  std::optional<std::string> TryGet(const std::string& key) const override;

  const Handle<BaseDataStore> DataStore;

 protected:
  void PrepareForFormatting(std::string& text, int degree) const override;
};

// Reads one file for each language, of lines "key = text", from a working copy in the data folder.
class DefaultLocalizeService : public BaseLocalizeHelper, public ILocalizeService {
 public:
  std::optional<std::string> TryGet(const std::string& key) const override;
  void InvokeLanguageChangeWhenReady() override;

  // The translations of one such file, by key. A line without a text is left out, with a warning.
  static std::map<std::string, std::string> ReadTranslations(std::string_view file);

 protected:
  void LoadData(const std::string& targetLanguageCode) override;

 private:
  static void ImportLanguage(const std::string& languageCode, const std::string& md5Hash);

  std::map<std::string, std::string> translations;
};

}  // namespace quorbit::OrteliaGames::Localization
