-- The springs and drums of the demo door catalogue: every cable drum the door calculator offers,
-- the spring stress per turn in N*mm as the spring search compares it, and the kits the door
-- builders list for drums (a pair per door), torsion springs (left "VL" and right "VR", named by
-- wire x 10, inner-diameter code and full length) and tension springs. Made-up prices. It runs
-- after the door catalogue and before the demo orders.
SET BAIL ON;

-- Drums besides those of the door catalogue: cylinder radius and rise per wrap (mm), spiral wraps,
-- shaft distances.
INSERT INTO gdDrums (gdDrums_name, gdDrums_flat_moment, gdDrums_rise_per_wrap, gdDrums_spiral_wraps, gdDrums_hoh, gdDrums_hoh_lhr, gdDrums_hoh_150, gdDrums_high_moment, gdDrums_add_cable) VALUES ('FF05NL8', 51.0, 0, 0, 200, 150, 150, 51.0, 0);
INSERT INTO gdDrums (gdDrums_name, gdDrums_flat_moment, gdDrums_rise_per_wrap, gdDrums_spiral_wraps, gdDrums_hoh, gdDrums_hoh_lhr, gdDrums_hoh_150, gdDrums_high_moment, gdDrums_add_cable) VALUES ('FF05NL12', 63.5, 0, 0, 210, 160, 150, 63.5, 0);
INSERT INTO gdDrums (gdDrums_name, gdDrums_flat_moment, gdDrums_rise_per_wrap, gdDrums_spiral_wraps, gdDrums_hoh, gdDrums_hoh_lhr, gdDrums_hoh_150, gdDrums_high_moment, gdDrums_add_cable) VALUES ('FFNL13', 63.5, 0, 0, 210, 160, 150, 63.5, 0);
INSERT INTO gdDrums (gdDrums_name, gdDrums_flat_moment, gdDrums_rise_per_wrap, gdDrums_spiral_wraps, gdDrums_hoh, gdDrums_hoh_lhr, gdDrums_hoh_150, gdDrums_high_moment, gdDrums_add_cable) VALUES ('FFNL18', 82.5, 0, 0, 230, 180, 150, 82.5, 300);
INSERT INTO gdDrums (gdDrums_name, gdDrums_flat_moment, gdDrums_rise_per_wrap, gdDrums_spiral_wraps, gdDrums_hoh, gdDrums_hoh_lhr, gdDrums_hoh_150, gdDrums_high_moment, gdDrums_add_cable) VALUES ('FFNL32', 101.5, 0, 0, 260, 200, 150, 101.5, 300);
INSERT INTO gdDrums (gdDrums_name, gdDrums_flat_moment, gdDrums_rise_per_wrap, gdDrums_spiral_wraps, gdDrums_hoh, gdDrums_hoh_lhr, gdDrums_hoh_150, gdDrums_high_moment, gdDrums_add_cable) VALUES ('FFNL32-125', 101.5, 0, 0, 260, 200, 150, 101.5, 300);
INSERT INTO gdDrums (gdDrums_name, gdDrums_flat_moment, gdDrums_rise_per_wrap, gdDrums_spiral_wraps, gdDrums_hoh, gdDrums_hoh_lhr, gdDrums_hoh_150, gdDrums_high_moment, gdDrums_add_cable) VALUES ('FFHL54', 60.0, 4.5, 7, 260, 200, 150, 108.0, 500);
INSERT INTO gdDrums (gdDrums_name, gdDrums_flat_moment, gdDrums_rise_per_wrap, gdDrums_spiral_wraps, gdDrums_hoh, gdDrums_hoh_lhr, gdDrums_hoh_150, gdDrums_high_moment, gdDrums_add_cable) VALUES ('FFHL120', 60.0, 6.0, 9, 300, 230, 150, 132.0, 500);
INSERT INTO gdDrums (gdDrums_name, gdDrums_flat_moment, gdDrums_rise_per_wrap, gdDrums_spiral_wraps, gdDrums_hoh, gdDrums_hoh_lhr, gdDrums_hoh_150, gdDrums_high_moment, gdDrums_add_cable) VALUES ('FFHL164', 82.5, 6.5, 10, 350, 260, 150, 160.0, 500);
INSERT INTO gdDrums (gdDrums_name, gdDrums_flat_moment, gdDrums_rise_per_wrap, gdDrums_spiral_wraps, gdDrums_hoh, gdDrums_hoh_lhr, gdDrums_hoh_150, gdDrums_high_moment, gdDrums_add_cable) VALUES ('FFHL164-125', 82.5, 6.5, 10, 350, 260, 150, 160.0, 500);
INSERT INTO gdDrums (gdDrums_name, gdDrums_flat_moment, gdDrums_rise_per_wrap, gdDrums_spiral_wraps, gdDrums_hoh, gdDrums_hoh_lhr, gdDrums_hoh_150, gdDrums_high_moment, gdDrums_add_cable) VALUES ('FFVL11', 60.0, 3.0, 12, 300, 230, 150, 96.0, 500);
INSERT INTO gdDrums (gdDrums_name, gdDrums_flat_moment, gdDrums_rise_per_wrap, gdDrums_spiral_wraps, gdDrums_hoh, gdDrums_hoh_lhr, gdDrums_hoh_150, gdDrums_high_moment, gdDrums_add_cable) VALUES ('FFVL18', 75.0, 3.5, 14, 350, 260, 150, 124.0, 500);
INSERT INTO gdDrums (gdDrums_name, gdDrums_flat_moment, gdDrums_rise_per_wrap, gdDrums_spiral_wraps, gdDrums_hoh, gdDrums_hoh_lhr, gdDrums_hoh_150, gdDrums_high_moment, gdDrums_add_cable) VALUES ('FFVL18-125', 75.0, 3.5, 14, 350, 260, 150, 124.0, 500);
INSERT INTO gdDrums (gdDrums_name, gdDrums_flat_moment, gdDrums_rise_per_wrap, gdDrums_spiral_wraps, gdDrums_hoh, gdDrums_hoh_lhr, gdDrums_hoh_150, gdDrums_high_moment, gdDrums_add_cable) VALUES ('FFVL28', 90.0, 4.0, 16, 400, 300, 150, 154.0, 500);
INSERT INTO gdDrums (gdDrums_name, gdDrums_flat_moment, gdDrums_rise_per_wrap, gdDrums_spiral_wraps, gdDrums_hoh, gdDrums_hoh_lhr, gdDrums_hoh_150, gdDrums_high_moment, gdDrums_add_cable) VALUES ('FFVL28-125', 90.0, 4.0, 16, 400, 300, 150, 154.0, 500);

-- The spring stress per turn of the torsion springs, in N*mm.
UPDATE gdSprings SET spr_Stress = spr_Stress * 1000;

-- Kit group and kits: drums (from 5801), tension springs (from 5831), torsion springs (from 5901,
-- two per spring row).
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel) VALUES (5800, 'Гаражні ворота: пружини та барабани', '', '', 1, 0, 0.0, 1, 1, 0, 1, 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel) VALUES (5801, 'Барабан тросовий FF05NL8', 'FF05NL8', '', 1, 0, 1.2, 1, 0, 5800, 1, 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel) VALUES (5802, 'Барабан тросовий FF05NL12', 'FF05NL12', '', 1, 0, 1.3, 1, 0, 5800, 1, 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel) VALUES (5803, 'Барабан тросовий FFNL10', 'FFNL10', '', 1, 0, 1.4, 1, 0, 5800, 1, 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel) VALUES (5804, 'Барабан тросовий FFNL13', 'FFNL13', '', 1, 0, 1.5, 1, 0, 5800, 1, 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel) VALUES (5805, 'Барабан тросовий FFNL18', 'FFNL18', '', 1, 0, 1.6, 1, 0, 5800, 1, 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel) VALUES (5806, 'Барабан тросовий FFNL32', 'FFNL32', '', 1, 0, 1.7, 1, 0, 5800, 1, 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel) VALUES (5807, 'Барабан тросовий FFNL32-125', 'FFNL32-125', '', 1, 0, 1.8, 1, 0, 5800, 1, 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel) VALUES (5808, 'Барабан тросовий FFHL54', 'FFHL54', '', 1, 0, 1.9, 1, 0, 5800, 1, 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel) VALUES (5809, 'Барабан тросовий FFHL120', 'FFHL120', '', 1, 0, 2.0, 1, 0, 5800, 1, 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel) VALUES (5810, 'Барабан тросовий FFHL164', 'FFHL164', '', 1, 0, 2.1, 1, 0, 5800, 1, 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel) VALUES (5811, 'Барабан тросовий FFHL164-125', 'FFHL164-125', '', 1, 0, 2.2, 1, 0, 5800, 1, 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel) VALUES (5812, 'Барабан тросовий FFVL11', 'FFVL11', '', 1, 0, 2.3, 1, 0, 5800, 1, 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel) VALUES (5813, 'Барабан тросовий FFVL18', 'FFVL18', '', 1, 0, 2.4, 1, 0, 5800, 1, 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel) VALUES (5814, 'Барабан тросовий FFVL18-125', 'FFVL18-125', '', 1, 0, 2.5, 1, 0, 5800, 1, 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel) VALUES (5815, 'Барабан тросовий FFVL28', 'FFVL28', '', 1, 0, 2.6, 1, 0, 5800, 1, 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel) VALUES (5816, 'Барабан тросовий FFVL28-125', 'FFVL28-125', '', 1, 0, 2.7, 1, 0, 5800, 1, 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel) VALUES (5831, 'Пружина розтягу TS 40', 'TS 40', '', 1, 0, 1.5, 1, 0, 5800, 1, 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel) VALUES (5832, 'Пружина розтягу TS 60', 'TS 60', '', 1, 0, 1.8, 1, 0, 5800, 1, 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel) VALUES (5833, 'Пружина розтягу TS 80', 'TS 80', '', 1, 0, 2.1, 1, 0, 5800, 1, 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel) VALUES (5834, 'Пружина розтягу TS 100', 'TS 100', '', 1, 0, 2.4, 1, 0, 5800, 1, 0);
INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kItemGroup, kIsGroup, kGroup, kActive, kCheckDel)
  SELECT 5899 + 2 * spr_ID + s.side, 'Пружина торсійна ' || TRIM(s.name) || ' ' || CAST(spr_Wire_Diam AS NUMERIC(4, 1)) || ' x ' || spr_Inner_Diam || ' x ' || CAST(spr_length AS INTEGER),
         s.prefix || CAST(CAST(spr_Wire_Diam * 10 AS INTEGER) AS VARCHAR(4)) || '-' ||
           CASE spr_Inner_Diam WHEN 51 THEN '1' WHEN 67 THEN '2' WHEN 95 THEN '3' ELSE '6' END || '-' ||
           CAST(CAST(spr_full_length AS INTEGER) AS VARCHAR(6)) || 'PS',
         '', 1, 0, CAST(spr_Wire_Diam * spr_Wire_Diam * spr_length / 5000 AS NUMERIC(6, 2)), 1, 0, 5800, 1, 0
  FROM gdSprings
  CROSS JOIN (SELECT 0 AS side, 'VL' AS prefix, 'ліва' AS name FROM RDB$DATABASE
              UNION ALL SELECT 1, 'VR', 'права' FROM RDB$DATABASE) s;

-- Prices and margins of those kits.
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice) VALUES (5801, 5801, 'FF05NL8', 0, 18.0);
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice) VALUES (5802, 5802, 'FF05NL12', 0, 20.5);
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice) VALUES (5803, 5803, 'FFNL10', 0, 23.0);
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice) VALUES (5804, 5804, 'FFNL13', 0, 25.5);
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice) VALUES (5805, 5805, 'FFNL18', 0, 28.0);
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice) VALUES (5806, 5806, 'FFNL32', 0, 30.5);
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice) VALUES (5807, 5807, 'FFNL32-125', 0, 33.0);
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice) VALUES (5808, 5808, 'FFHL54', 0, 35.5);
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice) VALUES (5809, 5809, 'FFHL120', 0, 38.0);
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice) VALUES (5810, 5810, 'FFHL164', 0, 40.5);
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice) VALUES (5811, 5811, 'FFHL164-125', 0, 43.0);
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice) VALUES (5812, 5812, 'FFVL11', 0, 45.5);
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice) VALUES (5813, 5813, 'FFVL18', 0, 48.0);
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice) VALUES (5814, 5814, 'FFVL18-125', 0, 50.5);
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice) VALUES (5815, 5815, 'FFVL28', 0, 53.0);
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice) VALUES (5816, 5816, 'FFVL28-125', 0, 55.5);
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice) VALUES (5831, 5831, 'TS 40', 0, 22.0);
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice) VALUES (5832, 5832, 'TS 60', 0, 26.0);
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice) VALUES (5833, 5833, 'TS 80', 0, 30.0);
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice) VALUES (5834, 5834, 'TS 100', 0, 34.0);
INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice)
  SELECT kId, kId, kCode, 0, CAST(spr_Wire_Diam * spr_length / 100 AS NUMERIC(8, 2))
  FROM kits JOIN gdSprings ON kId IN (5899 + 2 * spr_ID, 5900 + 2 * spr_ID)
  WHERE kGroup = 5800;
INSERT INTO kitMargins (kmID, kmKit, kmMargin) SELECT kId, kId, 12.0 FROM kits WHERE kGroup = 5800;

COMMIT;
