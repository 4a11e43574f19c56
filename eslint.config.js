import js from '@eslint/js';
import reactHooks from 'eslint-plugin-react-hooks';
import { defineConfig } from 'eslint/config';
import globals from 'globals';
import typescript from 'typescript-eslint';

/** The page's imports run one way: app → features → widgets, api. */
function layer(folder, above) {
  const message = `${folder}/ cannot import from ${above.join('/ or ')}/.`;
  const patterns = [{ group: above.map((name) => `**/${name}/**`), message }];
  return {
    files: [`web/src/${folder}/**`],
    rules: { 'no-restricted-imports': ['error', { patterns }] },
  };
}

export default defineConfig(
  { ignores: ['build'] },
  js.configs.recommended,
  { files: ['src/**/*.js'], languageOptions: { globals: globals.browser, sourceType: 'script' } },
  {
    files: ['**/*.{ts,tsx}'],
    extends: [typescript.configs.strictTypeChecked],
    languageOptions: { parserOptions: { projectService: true } },
    rules: {
      '@typescript-eslint/no-confusing-void-expression': ['error', { ignoreArrowShorthand: true }],
      '@typescript-eslint/restrict-template-expressions': ['error', { allowNumber: true }],
    },
  },
  { files: ['web/src/**'], extends: [reactHooks.configs.flat.recommended] },
  layer('features', ['app']),
  layer('widgets', ['app', 'features']),
  layer('api', ['app', 'features', 'widgets']),
  {
    files: ['web/src/**'],
    ignores: ['web/src/api/**', '**/*.test.*'],
    rules: {
      'no-restricted-properties': [
        'error',
        { object: 'window', property: 'ostrel', message: 'Only api/ talks to the core.' },
      ],
    },
  },
);
