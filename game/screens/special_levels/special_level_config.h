#pragma once

// The question numbers of the themed special-level series, by series and position. The bonus levels that are played
// come from the bonus-level configuration; this table only names the series.
namespace quorbit::SpecialLevels {

// One level of a series. `Answer` is not part of the table and stays 0.
class LevelData {
 public:
  LevelData(int levelNo)
      : LevelNo(levelNo) {}  // NOLINT(google-explicit-constructor): the table is written in plain numbers.

  int LevelNo = 0;
  int Answer = 0;
};

struct SpecialLevelConfig {
  // The Movie series.
  LevelData Movie1{930}, Movie2{931}, Movie3{932}, Movie4{933}, Movie5{934};
  LevelData Movie6{935}, Movie7{936}, Movie8{937}, Movie9{938}, Movie10{939};
  LevelData Movie11{940}, Movie12{941}, Movie13{942}, Movie14{943}, Movie15{944};
  LevelData Movie16{945}, Movie17{946}, Movie18{947}, Movie19{948}, Movie20{949};
  LevelData Movie21{950}, Movie22{951}, Movie23{952}, Movie24{953}, Movie25{954};
  LevelData Movie26{955}, Movie27{956}, Movie28{957}, Movie29{958}, Movie30{959};
  // The Logo series.
  LevelData Logo1{960}, Logo2{961}, Logo3{962}, Logo4{963}, Logo5{964};
  LevelData Logo6{965}, Logo7{966}, Logo8{967}, Logo9{968}, Logo10{969};
  LevelData Logo11{970}, Logo12{971}, Logo13{972}, Logo14{973}, Logo15{974};
  LevelData Logo16{975}, Logo17{976}, Logo18{977}, Logo19{978}, Logo20{979};
  // The City series.
  LevelData City1{980}, City2{981}, City3{982}, City4{983}, City5{984};
  LevelData City6{985}, City7{986}, City8{987}, City9{988}, City10{989};
  // The Band series.
  LevelData Band1{990}, Band2{991}, Band3{992}, Band4{993}, Band5{994};
  LevelData Band6{995}, Band7{996}, Band8{997}, Band9{998}, Band10{999};
  // The BlackFriday series.
  LevelData BlackFriday1{1901}, BlackFriday2{1902}, BlackFriday3{1903}, BlackFriday4{1904}, BlackFriday5{1905};
  LevelData BlackFriday6{1906}, BlackFriday7{1907}, BlackFriday8{1908}, BlackFriday9{1909}, BlackFriday10{1910};
  // The SpotOdd series.
  LevelData SpotOdd1{1911}, SpotOdd2{1912}, SpotOdd3{1913}, SpotOdd4{1914}, SpotOdd5{1915};
  LevelData SpotOdd6{1916}, SpotOdd7{1917}, SpotOdd8{1918}, SpotOdd9{1919}, SpotOdd10{1920};
  // The FillInTheBlanks series.
  LevelData FillInTheBlanks1{1921}, FillInTheBlanks2{1922}, FillInTheBlanks3{1923}, FillInTheBlanks4{1924},
      FillInTheBlanks5{1925};
  LevelData FillInTheBlanks6{1926}, FillInTheBlanks7{1927}, FillInTheBlanks8{1928}, FillInTheBlanks9{1929},
      FillInTheBlanks10{1930};
  // The Christmas series.
  LevelData Christmas1{1931}, Christmas2{1932}, Christmas3{1933}, Christmas4{1961}, Christmas5{1962};
  LevelData Christmas6{1936}, Christmas7{1963}, Christmas8{1964}, Christmas9{1965}, Christmas10{1966};
  LevelData Christmas11{1941}, Christmas12{1942}, Christmas13{1967}, Christmas14{1944}, Christmas15{1945};
  LevelData Christmas16{1946}, Christmas17{1947}, Christmas18{1948}, Christmas19{1949}, Christmas20{1950};
  LevelData Christmas21{1951}, Christmas22{1952}, Christmas23{1953}, Christmas24{1954}, Christmas25{1955};
  LevelData Christmas26{1956}, Christmas27{1957}, Christmas28{1958}, Christmas29{1959}, Christmas30{1960};
};

}  // namespace quorbit::SpecialLevels
